/*
 * Turns the command line into `Options`, or ends the process with a message. The parser deals with
 * help, version and unknown options by itself; `parse()` then checks what the parser cannot judge,
 * and creates the data folder before it returns.
 */
#include "screens/Options.h"

#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>

#include <cstdio>

namespace outland {
namespace {

[[noreturn]] void fail(const QString& message) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(message));
    std::exit(EXIT_FAILURE);
}

bool isServiceAddress(const QUrl& url) {
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == u"ws" || url.scheme() == u"wss");
}

} // namespace

Options Options::parse(int argc, char** argv) {
    // Must exist before the options are set up, because the default data folder depends on the
    // application's name. It is gone when `parse()` returns, which leaves room for another
    // application object.
    const QCoreApplication application(argc, argv);
    const QCommandLineOption windowed("windowed", "Play in a window instead of on the full screen.");
    const QCommandLineOption dataDir("data-dir", "Keep settings and maps in this folder.", "DIR",
                                     QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const QCommandLineOption service(
        "service", "Play on the service at this ws:// or wss:// address. Without it the game runs a private one.",
        "URL");
    const QCommandLineOption privileged("privileged-player",
                                        "List the private maps for this player, if the service allows it.", "NAME");

    QCommandLineParser parser;
    parser.setApplicationDescription("Quellcrest Outland: fight wildfires together.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({windowed, dataDir, service, privileged});
    parser.process(application);

    Options options{parser.isSet(windowed), QDir(parser.value(dataDir)).absolutePath(), QUrl(parser.value(service)),
                    parser.value(privileged)};
    if (!parser.positionalArguments().isEmpty())
        fail("Unexpected argument '" + parser.positionalArguments().first() + "'.");
    // Checked only when given, since an empty address is a valid choice.
    if (parser.isSet(service) && !isServiceAddress(options.service))
        fail("The service's address must begin with ws:// or wss:// and name a host.");
    // `mkpath` also succeeds when the folder is already there.
    if (!QDir().mkpath(options.dataFolder))
        fail("Cannot create the folder '" + options.dataFolder + "'.");
    return options;
}

} // namespace outland
