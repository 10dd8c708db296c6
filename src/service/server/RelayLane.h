#pragma once

#include "platform/Timeline.h"
#include "service/server/Mailbox.h"

#include <atomic>

namespace outland {

/// One event loop that relays rooms. Rooms share no state, so each relays on a lane of its own choosing, and the
/// members' sockets move to that lane's thread when they take their seats.
class RelayLane {
public:
    /// `anchor` lives on the lane's thread, and `realTime` is that thread's, in step with the server's own.
    RelayLane(Mailbox& anchor, Timeline& realTime) : anchor_(anchor), realTime_(realTime) {}

    /// Takes work for the lane's thread. What moves to the lane becomes a child of this, so that it goes when the lane
    /// does.
    Mailbox& anchor() const { return anchor_; }

    /// Only for the lane's own thread.
    Timeline& realTime() const { return realTime_; }

    /// Whether the lane falls behind what its rooms send. Any thread may ask.
    bool isOverloaded() const { return isOverloaded_.load(std::memory_order_relaxed); }
    void setOverloaded(bool isOverloaded) { isOverloaded_.store(isOverloaded, std::memory_order_relaxed); }

private:
    Mailbox& anchor_;
    Timeline& realTime_;
    std::atomic<bool> isOverloaded_ = false;
};

} // namespace outland
