#pragma once

#include "core/GameContext.h"
#include "platform/Timeline.h"

#include <QString>

#include <optional>

namespace outland {

/// Lets a player call one kind of vote once a minute, of game time or of real time, whichever passes first.
class VoteLock {
public:
    /// In `refusal`, "%1" stands for the seconds left to wait.
    VoteLock(const GameContext& context, QString refusal);

    /// Takes the lock, or tells the player how long to wait.
    bool tryLock();
    void release() { lockedAt_.reset(); }

private:
    GameContext context_;
    QString refusal_;
    Schedule release_;
    std::optional<double> lockedAt_; ///< Seconds of real time.
};

} // namespace outland
