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

#include <QApplication>
#include <QRandomGenerator>

using namespace outland;

namespace {

/// What came with the game lies beside its `bin` folder, in the build tree as well as when installed.
QString sharedFile(const QString& name) {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/" OUTLAND_SHARE_FROM_BIN "/" + name);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName("quellcrest-outland");
    QCoreApplication::setApplicationVersion(kVersionText);
    const Options options = Options::parse(argc, argv);
    const QApplication application(argc, argv);

    Clock clock;
    const Assets assets;
    const AudioDevice audio;
    OpenAlSoundLibrary sounds(audio, clock.realTime());
    OpenAlMicrophone microphone;
    OpenAlVoiceOutput voiceOutput(audio);
    FileStores stores(options.dataFolder);
    Keychain keychain;
    SystemFileDialogs dialogs(options.dataFolder);
    NetworkWeb web;
    SystemLinks links;
    WebSocketTransport transport(options.service);
    Game game({.clock = clock,
               .seed = QRandomGenerator::system()->generate64(),
               .osType = OsType::OUTLAND_OS_TYPE,
               .config = {.messageOfTheDayFile = QUrl::fromLocalFile(sharedFile("messageOfTheDay.json"))},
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
    QObject::connect(game.notices(), &NoticeBoard::exitRequested, &application, &QApplication::quit,
                     Qt::QueuedConnection);

    GameWindow window(game);
    game.start();
    window.open(!options.isWindowed);
    const FrameDriver driver(clock, window);
    return QApplication::exec();
}
