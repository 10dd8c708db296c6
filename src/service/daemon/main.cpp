/*
 * Runs the game service as a process: it sets up signals and descriptor limits, reads the options,
 * starts the server and serves until SIGTERM or SIGINT ends the event loop.
 */
#include "service/daemon/ManySockets.h"
#include "service/daemon/ServerOptions.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <sys/signalfd.h>

#include <csignal>
#include <cstdio>

namespace {

/// A descriptor that becomes readable on SIGTERM or SIGINT. Threads inherit the mask, so this must come before any.
int divertStopSignals() {
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    // Blocked, the signals no longer kill the process but stay pending until read, which signalfd
    // relies on.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    return signalfd(-1, &stopSignals, SFD_CLOEXEC);
}

int fail(const outland::ServiceError& error) {
    std::fprintf(stderr, "outland-server: %s\n", qUtf8Printable(error.text));
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    const int stopDescriptor = divertStopSignals();
    std::signal(SIGPIPE, SIG_IGN);
    outland::prepareForManySockets();
    const QCoreApplication application(argc, argv);
    // Needs the application object, which creates the event dispatcher that this connects to.
    outland::paceEventLoop();

    const auto settings = outland::parseServerOptions(QCoreApplication::arguments());
    if (!settings)
        return fail(settings.error());
    const auto server = outland::NetworkServer::start(*settings);
    if (!server)
        return fail(server.error());

    // A stop signal that came during start-up is still pending, so the descriptor is readable at
    // once and the loop quits soon after it begins.
    const QSocketNotifier stopRequest(stopDescriptor, QSocketNotifier::Read);
    QObject::connect(&stopRequest, &QSocketNotifier::activated, &application, &QCoreApplication::quit);
    std::printf("Listening on %s\n", qUtf8Printable((*server)->url().toString()));
    // Into a pipe or file stdout is buffered in full, and the line would not appear while the
    // server runs.
    std::fflush(stdout);
    return QCoreApplication::exec();
}
