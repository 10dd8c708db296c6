#pragma once

#include <QAbstractEventDispatcher>
#include <QByteArray>

#include <sys/resource.h>

#include <chrono>
#include <thread>

namespace outland {

/// Fits a process for a full lobby's connections. It must come before the application object.
inline void prepareForManySockets() {
    // The usual soft limit is 1024 descriptors.
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
    // Qt's own event loop spends a third less on hundreds of sockets than GLib's.
    qputenv("QT_NO_GLIB", "1");
}

/// Has the event loop take its messages in batches. Each turn polls every socket, which with hundreds of them costs
/// more than relaying the one message that woke it.
inline void paceEventLoop() {
    static constexpr std::chrono::milliseconds kShortestTurn{2};
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     [nextTurn = std::chrono::steady_clock::now()]() mutable {
                         std::this_thread::sleep_until(nextTurn);
                         nextTurn = std::chrono::steady_clock::now() + kShortestTurn;
                     });
}

} // namespace outland
