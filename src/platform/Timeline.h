#pragma once

#include "platform/Easing.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace outland {

/// A gradual change of something over time.
struct Tween {
    double duration = 0; ///< Seconds of one pass.
    double delay = 0;    ///< Seconds before the first pass.
    Easing easing = Easing::QuadOut;
    int passes = 1;                       ///< Every second pass runs backward, so an even number ends where it began.
    std::function<void(double)> onUpdate; ///< Gets the share of the way covered, 0 to 1.
    std::function<void()> onComplete;
};

/// An `onUpdate` that takes `property` from its present value to `target`.
template <typename T>
std::function<void(double)> toward(T& property, T target) {
    return [&property, from = property, target](double share) { property = from * (1 - share) + target * share; };
}

/// Delayed calls and tweens on a time that passes only when it is advanced.
///
/// Calls run in the order of their due times, and of scheduling where those are equal. A callback may schedule and
/// cancel freely, itself and everything else included. Scheduling, cancelling and rescaling cost O(log n).
class Timeline {
public:
    using Callback = std::function<void()>;

    /// Any address, under which calls can be cancelled together.
    using Owner = const void*;

    /// Names one scheduled call. It is harmless to keep and use after the call ran or was cancelled.
    struct Handle {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;
    };

    /// Runs `callback` once. Without a delay it runs in the next `advance`, never within the present one.
    Handle after(double seconds, Callback callback, Owner owner = nullptr);

    /// Runs `callback` at the end of every period until it is cancelled.
    Handle every(double seconds, Callback callback, Owner owner = nullptr);

    Handle tween(Tween tween, Owner owner = nullptr);

    bool isPending(Handle handle) const;

    /// What is left of a pending call's wait, in seconds as they pass at its own time scale of 1; none if it is not
    /// pending.
    std::optional<double> secondsLeft(Handle handle) const;
    std::size_t pendingCount() const { return slots_.size() - freeSlots_.size(); }

    void cancel(Handle handle);
    void cancelOwnedBy(Owner owner);

    /// Cancels every call that is pending now. One that the cancelling itself schedules, as a callback's captures are
    /// destroyed, stays.
    void cancelAll();

    /// Makes what is left of one call's wait pass `scale` times as fast. Scales that are not positive are ignored.
    void setTimeScale(Handle handle, double scale);

    /// The seconds that pass here for each second advanced; 0 holds everything.
    void setGlobalTimeScale(double scale) { globalTimeScale_ = scale; }
    double globalTimeScale() const { return globalTimeScale_; }

    void advance(double seconds);

    /// Seconds on this timeline. Inside a callback it is the moment at which the call was due.
    double now() const { return now_; }

private:
    static constexpr std::uint32_t kNoSlot = UINT32_MAX;

    struct Slot {
        Callback callback;
        double due = 0;
        double timeScale = 1;
        double period = 0;
        Owner owner = nullptr;
        std::uint32_t generation = 1;
        std::uint32_t ticket = 0; ///< Of the one queue entry that stands for this slot; 0 while the slot is free.
        std::uint32_t previousOfOwner = kNoSlot;
        std::uint32_t nextOfOwner = kNoSlot;
    };

    /// Entries are never searched for: one whose ticket its slot no longer holds is skipped when it comes up.
    struct Entry {
        double due;
        std::uint32_t ticket;
        std::uint32_t slot;

        bool operator>(const Entry& other) const { return due != other.due ? due > other.due : ticket > other.ticket; }
    };

    struct RunningTween {
        Handle end;
        std::shared_ptr<const Tween> tween;
    };

    void enqueue(std::uint32_t slot, double due);
    void release(std::uint32_t slot);
    void run(std::uint32_t slot);
    void updateTweens();
    bool isStale(const Entry& entry) const { return slots_[entry.slot].ticket != entry.ticket; }

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<Entry> queue_;
    std::unordered_map<Owner, std::uint32_t> firstOfOwner_;
    std::vector<RunningTween> tweens_;
    std::uint32_t lastTicket_ = 0;
    double now_ = 0;
    double horizon_ = 0; ///< Where the present, or else the last, `advance` ends.
    double globalTimeScale_ = 1;
};

/// The calls and tweens of one object on a timeline. They end with it, so their callbacks may capture `this`.
class Schedule {
public:
    explicit Schedule(Timeline& timeline) : timeline_(timeline) {}
    ~Schedule() { cancel(); }
    Schedule(const Schedule&) = delete;
    Schedule& operator=(const Schedule&) = delete;

    Timeline::Handle after(double seconds, Timeline::Callback callback) {
        return timeline_.after(seconds, std::move(callback), this);
    }
    Timeline::Handle every(double seconds, Timeline::Callback callback) {
        return timeline_.every(seconds, std::move(callback), this);
    }
    Timeline::Handle tween(Tween tween) { return timeline_.tween(std::move(tween), this); }

    /// Like `after`, but cancels whatever was scheduled here before.
    Timeline::Handle restart(double seconds, Timeline::Callback callback) {
        cancel();
        return after(seconds, std::move(callback));
    }

    void cancel() { timeline_.cancelOwnedBy(this); }

    const Timeline& timeline() const { return timeline_; }

private:
    Timeline& timeline_;
};

} // namespace outland
