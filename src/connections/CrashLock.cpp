/*
 * Works out a penalty from the number of crashes and the time of the last one, and holds it as a
 * flag. Both restore() and penalise() end in lock(), which sets the flag and starts a countdown on
 * the tween clock. The flag falls when that countdown ends, or when airUnitsLocked() finds the
 * wall-clock time used up.
 */
#include "connections/CrashLock.h"

#include "connections/PlayerAccount.h"
#include "core/Format.h"
#include "core/Notices.h"
#include "platform/Clock.h"

namespace outland {
namespace {

constexpr double kSecondsPerCrash = 30;

} // namespace

CrashLock::CrashLock(const GameContext& context, PlayerAccount& account)
    : context_(context), account_(account), unlockAirUnits_(context.clock.tweenClock()) {}

void CrashLock::restore() {
    const CrashRecord record = account_.crashRecord();
    crashCount_ = record.crashCount;
    crashLast_ = parseDateText(record.crashLast);
    if (crashCount_ > 0 && crashLast_.isValid() && remainingSeconds() > 0)
        lock(remainingSeconds());
}

void CrashLock::penalise(const QString& ownerName, const QString& otherName) {
    account_.recordCrash();
    ++crashCount_;
    // Kept as its text keeps it, to the second, so that the wall clock judges a crash alike before and after a
    // restart.
    crashLast_ = parseDateText(dateTimeText(context_.clock.now()));
    // The new penalty replaces what was left of the old one: a second crash gives 60 seconds from
    // now, however much of the first 30 remained.
    lock(crashCount_ * kSecondsPerCrash);
    context_.notices.gameOverPanel(
        "Aircraft Collision!",
        ownerName + " and " + otherName + " have collided. \n\nThere is a delay penalty of " +
            formatTime(crashCount_ * kSecondsPerCrash) +
            "\nbefore you can add another aircraft. \n\nThis penalty is cumulative so be careful.");
}

bool CrashLock::airUnitsLocked() {
    // Once cleared, the flag stays down until the next lock(). While it is down the time is not
    // looked at, so a player without a crash never depends on crashLast_ being valid.
    lockAirUnits_ = lockAirUnits_ && remainingSeconds() >= 0;
    if (lockAirUnits_) {
        context_.notices.createAlert("Collision Penalty!",
                                     "Your air units are locked for another " + formatTime(remainingSeconds()));
    }
    return lockAirUnits_;
}

// Negative once the penalty is over. Three crashes, the last 40 seconds ago, leave 90 - 40 = 50.
double CrashLock::remainingSeconds() const {
    return crashCount_ * kSecondsPerCrash - static_cast<double>(crashLast_.msecsTo(context_.clock.now())) / 1000;
}

void CrashLock::lock(double seconds) {
    lockAirUnits_ = true;
    unlockAirUnits_.restart(seconds, [this] { lockAirUnits_ = false; });
}

} // namespace outland
