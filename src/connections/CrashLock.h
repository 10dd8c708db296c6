#pragma once

#include "core/GameContext.h"
#include "platform/Timeline.h"

#include <QDateTime>

namespace outland {

class PlayerAccount;

/// Grounds a player's aircraft after a collision, for longer each time.
///
/// The penalty runs on game time and on the wall clock at once, and ends with whichever is first.
class CrashLock {
public:
    CrashLock(const GameContext& context, PlayerAccount& account);

    /// After a sign-in, takes up what is left of the penalty on record.
    void restore();

    /// Records a collision of one of the player's own aircraft and announces the penalty.
    void penalise(const QString& ownerName, const QString& otherName);

    /// Whether aircraft are refused; if so, the player is told for how long.
    bool airUnitsLocked();

private:
    double remainingSeconds() const;
    /// Until the game time has passed, or the wall clock says so first.
    void lock(double seconds);

    GameContext context_;
    PlayerAccount& account_;
    Schedule unlockAirUnits_;
    int crashCount_ = 0;
    QDateTime crashLast_;
    bool lockAirUnits_ = false;
};

} // namespace outland
