#pragma once

#include <QByteArray>

#include <sys/resource.h>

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

} // namespace outland
