/*
 * Refuses a repeated vote until either the tween clock's timer releases the lock or enough real
 * time has passed.
 */
#include "connections/VoteLock.h"

#include "core/Geometry.h"
#include "core/Notices.h"
#include "platform/Clock.h"

namespace outland {
namespace {

constexpr int kVoteWaitSeconds = 60;

} // namespace

VoteLock::VoteLock(const GameContext& context, QString refusal)
    : context_(context), refusal_(std::move(refusal)), release_(context.clock.tweenClock()) {}

bool VoteLock::tryLock() {
    const double now = context_.clock.realTime().now();
    if (lockedAt_) {
        // After 59.6 real seconds this rounds to 0 and still refuses; after 60.6 it is -1, and the
        // lock is taken anew.
        if (const int left = kVoteWaitSeconds - roundToInt(now - *lockedAt_); left >= 0) {
            context_.notices.showAlert({"Vote Request Denied", refusal_.arg(left), "Ok"});
            return false;
        }
    }
    lockedAt_ = now;
    release_.restart(kVoteWaitSeconds, [this] { release(); });
    return true;
}

} // namespace outland
