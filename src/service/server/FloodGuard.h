#pragma once

#include "platform/Allowance.h"

#include <QtGlobal>

namespace outland {

/// Tells a flood from the heaviest honest play on one connection.
class FloodGuard {
public:
    struct Rate {
        double bytesPerSecond;
        double messagesPerSecond;
    };

    /// Several times what never-ending talk and a full budget of units take.
    static constexpr Rate kMemberRate{256 << 10, 500};

    /// Enough to run a great fire and push the terrain to a whole room of newcomers, each at five chunks a second.
    static constexpr Rate kCommanderRate{4 << 20, 2000};

    /// Four of the longest voice messages; and half the backlog at which a listener is dropped, so that a flooder goes
    /// before any of the flooded.
    static constexpr double kBurstBytes = 16 << 20;
    static constexpr double kBurstMessages = 10'000;

    /// A request reaches the database, and so weighs as much as this many relayed messages.
    static constexpr double kMessagesPerRequest = 10;

    /// Decoding takes its time by the value, so each this many values in a message weigh as one message more.
    static constexpr qsizetype kValuesPerMessage = 32;

    /// A reset has every member restore a whole map. A vote repeats it with each late yes, so up to half a room's
    /// worth.
    static constexpr double kBurstResets = 64;
    static constexpr double kResetsPerSecond = 1;

    void setCommander(bool isCommander) { rate_ = isCommander ? kCommanderRate : kMemberRate; }

    bool admitsMessage(qsizetype bytes, qsizetype valueCount, double now) {
        const qsizetype weight = 1 + valueCount / kValuesPerMessage;
        return bytes_.spend(static_cast<double>(bytes), rate_.bytesPerSecond, now) &&
               messages_.spend(static_cast<double>(weight), rate_.messagesPerSecond, now);
    }

    /// For a message that was admitted and has turned out to be a request.
    bool admitsRequest(double now) { return messages_.spend(kMessagesPerRequest - 1, rate_.messagesPerSecond, now); }

    bool admitsReset(double now) { return resets_.spend(1, kResetsPerSecond, now); }

private:
    Rate rate_ = kMemberRate;
    Allowance bytes_{kBurstBytes};
    Allowance messages_{kBurstMessages};
    Allowance resets_{kBurstResets};
};

} // namespace outland
