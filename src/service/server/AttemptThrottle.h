#pragma once

#include "platform/Timeline.h"

#include <QHash>
#include <QString>

namespace outland {

/// Makes whoever keeps trying wait longer and longer: a second after the free attempts, then twice as long each time.
class AttemptThrottle {
public:
    static constexpr int kFreeAttempts = 5;
    static constexpr double kLongestWaitSeconds = 300;
    static constexpr double kMemorySeconds = 3600;

    explicit AttemptThrottle(Timeline& realTime);

    /// Counts an attempt and returns 0, or else the whole seconds still to wait. An attempt counts before its outcome
    /// is known, or many at once would all be free.
    int attempt(const QString& key);

    void forgive(const QString& key) { attempts_.remove(key); }

private:
    struct Attempts {
        int count = 0;
        double nextAllowed = 0;
    };

    Timeline& realTime_;
    Schedule schedule_;
    QHash<QString, Attempts> attempts_;
};

} // namespace outland
