/*
 * Holds for each key a count and the time when the next attempt is allowed.
 */
#include "service/server/AttemptThrottle.h"

#include <algorithm>
#include <cmath>

namespace outland {

AttemptThrottle::AttemptThrottle(Timeline& realTime) : realTime_(realTime), schedule_(realTime) {
    schedule_.every(kLongestWaitSeconds, [this] {
        attempts_.removeIf([this](auto entry) { return entry->nextAllowed + kMemorySeconds < realTime_.now(); });
    });
}

int AttemptThrottle::attempt(const QString& key) {
    const double now = realTime_.now();
    Attempts& attempts = attempts_[key];
    if (now < attempts.nextAllowed)
        return static_cast<int>(std::ceil(attempts.nextAllowed - now));
    // The fifth attempt has excess 0 and sets a wait of 1 s, the sixth 2 s, the thirteenth 256 s;
    // the fourteenth would be 512 s and is cut to 300. Refused attempts return above and do not
    // count.
    const int excess = ++attempts.count - kFreeAttempts;
    attempts.nextAllowed = now + (excess < 0 ? 0 : std::min(std::exp2(excess), kLongestWaitSeconds));
    return 0;
}

} // namespace outland
