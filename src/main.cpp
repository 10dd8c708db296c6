/*
 * Builds the platform services, hands them to one game and runs it in a window until it quits. The
 * service address is settled first: the one the player named, or that of a server started in this
 * process. If that fails, the game still starts, with an alert. The locals are destroyed in
 * reverse order, so the window and the game go before the devices, stores and transport they were
 * given, and the own server goes after those.
 */
#include "core/Assets.h"
#include "platform/Clock.h"
#include "platform/FileStores.h"
#include "platform/NetworkWeb.h"
#include "platform/device/Keychain.h"
#include "platform/device/OpenAlMicrophone.h"
#include "platform/device/OpenAlSoundLibrary.h"
#include "platform/device/OpenAlVoiceOutput.h"
#include "platform/device/SystemFileDialogs.h"
#include "platform/device/SystemLinks.h"
#include "screens/FrameDriver.h"
#include "screens/Game.h"
#include "screens/GameWindow.h"
#include "screens/Options.h"
#include "service/WebSocketTransport.h"
#include "service/server/EmbeddedServer.h"
#include "service/server/ServerPaths.h"

#include <QApplication>
#include <QRandomGenerator>

using namespace outland;

namespace {

/// The address of the service to play on. Unless the player named one, `ownServer` is started to be it.
ServiceResult<QUrl> findService(const Options& options, std::optional<EmbeddedServer>& ownServer) {
    if (!options.service.isEmpty())
        return options.service;
    const ServerSettings settings{.dataFolder = options.dataFolder + "/service",
                                  .originalsPath = bundledOriginalsPath(),
                                  .rules = {.privilegedPlayerName = options.privilegedPlayerName}};
    // The server is built in the caller's variable, so it keeps running after this function
    // returns.
    return ownServer.emplace(settings).url();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName("quellcrest-outland");
    QCoreApplication::setApplicationVersion(kVersionText);
    QGuiApplication::setDesktopFileName("quellcrest-outland");
    const Options options = Options::parse(argc, argv);
    const QApplication application(argc, argv);

    std::optional<EmbeddedServer> ownServer;
    const ServiceResult<QUrl> service = findService(options, ownServer);

    Clock clock;
    const Assets assets;
    const AudioDevice audio;
    OpenAlSoundLibrary sounds(audio, clock.realTime());
    OpenAlMicrophone microphone;
    OpenAlVoiceOutput voiceOutput(audio);
    FileStores stores(options.dataFolder);
    // Gets the address as the player named it, which is empty when the own server is used.
    Keychain keychain(options.service.toString());
    SystemFileDialogs dialogs(options.dataFolder);
    NetworkWeb web;
    SystemLinks links;
    // Without a service the transport gets an empty address.
    WebSocketTransport transport(service ? *service : QUrl());
    Game game({.clock = clock,
               .seed = QRandomGenerator::system()->generate64(),
               .osType = OsType::OUTLAND_OS_TYPE,
               .config = {.messageOfTheDayFile = QUrl::fromLocalFile(bundledPath("messageOfTheDay.json")),
                          .privilegedPlayerName = options.privilegedPlayerName,
                          .service = options.service},
               .assets = assets,
               .sounds = sounds,
               .microphone = microphone,
               .voiceOutput = voiceOutput,
               .stores = stores,
               .credentials = keychain,
               .dialogs = dialogs,
               .web = web,
               .links = links,
               .transport = transport});
    // Queued, so that quit() runs from the event loop and not inside the code that raised the
    // signal. A direct quit() before exec() would have no effect.
    QObject::connect(game.notices(), &NoticeBoard::exitRequested, &application, &QApplication::quit,
                     Qt::QueuedConnection);

    // The notice board comes from the game, so the earlier failure can only be shown from here on.
    if (!service)
        game.notices()->createAlert("Only offline play is possible", service.error().text);

    GameWindow window(game);
    game.start();
    window.open(!options.isWindowed);
    const FrameDriver driver(clock, window);
    return QApplication::exec();
}
