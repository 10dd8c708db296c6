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
        lock();
}

void CrashLock::penalise(const QString& ownerName, const QString& otherName) {
    account_.recordCrash();
    ++crashCount_;
    crashLast_ = context_.clock.now();
    lock();
    context_.notices.gameOverPanel(
        "Aircraft Collision!",
        ownerName + " and " + otherName + " have collided. \n\nThere is a delay penalty of " +
            formatTime(crashCount_ * kSecondsPerCrash) +
            "\nbefore you can add another aircraft. \n\nThis penalty is cumulative so be careful.");
}

bool CrashLock::airUnitsLocked() {
    lockAirUnits_ = lockAirUnits_ && remainingSeconds() >= 0;
    if (lockAirUnits_) {
        context_.notices.createAlert("Collision Penalty!",
                                     "Your air units are locked for another " + formatTime(remainingSeconds()));
    }
    return lockAirUnits_;
}

double CrashLock::remainingSeconds() const {
    return crashCount_ * kSecondsPerCrash - static_cast<double>(crashLast_.msecsTo(context_.clock.now())) / 1000;
}

void CrashLock::lock() {
    lockAirUnits_ = true;
    unlockAirUnits_.restart(remainingSeconds(), [this] { lockAirUnits_ = false; });
}

} // namespace outland
