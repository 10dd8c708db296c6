/*
 * Keeps each scheduled call in a reusable slot and orders the calls in a heap by due time, then
 * ticket. Handles match a slot by generation, queue entries by ticket, so cancelling or rescaling
 * just makes the old ones stale. `advance` runs what has come due, moving `now_` from call to
 * call, and then updates the tweens. A tween is itself a call due at its end, from which its
 * progress is worked out backward. Callbacks may change every container here, so no reference into
 * them may be used after one has run.
 */
#include "platform/Timeline.h"

#include <algorithm>
#include <utility>

namespace outland {
namespace {

// Thirty frames must reach a call due after one second, although their lengths do not add up exactly.
constexpr double kToleranceSeconds = 1e-7;

// Cancelled entries are swept out once they outnumber the live ones by this many.
constexpr std::size_t kStaleEntryAllowance = 1024;

double lengthOf(const Tween& tween) {
    return tween.delay + tween.duration * tween.passes;
}

// Odd passes run forward and even ones back: 1.25 passes give 1.25 after the remainder, so the
// easing gets 0.75.
double shareAt(const Tween& tween, double seconds) {
    const double passes = seconds / tween.duration;
    const double backAndForth = std::fmod(passes, 2.0);
    return ease(tween.easing, backAndForth <= 1 ? backAndForth : 2 - backAndForth);
}

} // namespace

Timeline::Handle Timeline::after(double seconds, Callback callback, Owner owner) {
    if (freeSlots_.empty()) {
        freeSlots_.push_back(static_cast<std::uint32_t>(slots_.size()));
        slots_.emplace_back();
    }
    const std::uint32_t index = freeSlots_.back();
    freeSlots_.pop_back();

    Slot& slot = slots_[index];
    slot.callback = std::move(callback);
    slot.timeScale = 1;
    slot.period = 0;
    slot.owner = owner;
    // Calls of one owner form a doubly linked list through the slots, with the newest first, so
    // one can be unlinked without a search.
    if (owner) {
        std::uint32_t& first = firstOfOwner_.try_emplace(owner, kNoSlot).first->second;
        slot.previousOfOwner = kNoSlot;
        slot.nextOfOwner = first;
        if (first != kNoSlot)
            slots_[first].previousOfOwner = index;
        first = index;
    }
    // The present `advance` runs entries up to one tolerance past its horizon. Two tolerances put
    // an undelayed call just out of its reach, so a callback that reschedules itself cannot loop
    // forever.
    enqueue(index, seconds > 2 * kToleranceSeconds ? now_ + seconds : horizon_ + 2 * kToleranceSeconds);
    return {index, slot.generation};
}

// `after` resets the period to 0, so it is set afterwards. `run` tells repeating calls by it.
Timeline::Handle Timeline::every(double seconds, Callback callback, Owner owner) {
    const Handle handle = after(seconds, std::move(callback), owner);
    slots_[handle.slot].period = seconds;
    return handle;
}

Timeline::Handle Timeline::tween(Tween tween, Owner owner) {
    auto shared = std::make_shared<const Tween>(std::move(tween));
    const auto finish = [shared] {
        // The last update is given outright, 1 after an odd number of passes and 0 after an even
        // one, since the final frame rarely falls exactly on the end.
        if (shared->onUpdate)
            shared->onUpdate(shared->passes % 2);
        if (shared->onComplete)
            shared->onComplete();
    };
    const Handle end = after(lengthOf(*shared), finish, owner);
    // A tween without duration gets only its final update, as `shareAt` divides by the duration.
    if (shared->onUpdate && shared->duration > 0)
        tweens_.push_back({end, std::move(shared)});
    return end;
}

bool Timeline::isPending(Handle handle) const {
    return handle.slot < slots_.size() && slots_[handle.slot].generation == handle.generation;
}

std::optional<double> Timeline::secondsLeft(Handle handle) const {
    if (!isPending(handle))
        return std::nullopt;
    const Slot& slot = slots_[handle.slot];
    // The due time is in timeline seconds: 3 of them left at a scale of 2 are 6 of the call's own.
    return std::max(0.0, slot.due - now_) * slot.timeScale;
}

void Timeline::cancel(Handle handle) {
    if (isPending(handle))
        release(handle.slot);
}

void Timeline::cancelOwnedBy(Owner owner) {
    // The list is looked up anew each time, because destroying a callback's captures may change
    // it.
    for (auto first = firstOfOwner_.find(owner); first != firstOfOwner_.end(); first = firstOfOwner_.find(owner))
        release(first->second);
}

void Timeline::cancelAll() {
    // What a cancelled callback held is destroyed as it goes, and may schedule anew: that call is left to run.
    std::vector<Handle> pending;
    pending.reserve(pendingCount());
    for (std::uint32_t index = 0; index < slots_.size(); ++index) {
        if (slots_[index].ticket != 0)
            pending.push_back({index, slots_[index].generation});
    }
    // Cleared before the cancelling, so that entries added by destroyed captures survive. The
    // handles' generations likewise spare a slot that was freed and reused meanwhile.
    queue_.clear();
    for (const Handle handle : pending)
        cancel(handle);
}

void Timeline::setTimeScale(Handle handle, double scale) {
    // Written as a negation so that NaN is refused too.
    if (!isPending(handle) || !(scale > 0) || slots_[handle.slot].timeScale == scale)
        return;
    Slot& slot = slots_[handle.slot];
    const double remaining = (slot.due - now_) * slot.timeScale;
    slot.timeScale = scale;
    // With 6 seconds left at scale 1, a scale of 2 makes the call due in 3. The new ticket makes
    // the old entry stale.
    enqueue(handle.slot, now_ + remaining / scale);
}

void Timeline::advance(double seconds) {
    const double scaled = seconds * globalTimeScale_;
    if (!(scaled > 0))
        return;
    // Set before any callback runs, since `after` measures undelayed calls from it.
    horizon_ = now_ + scaled;
    while (!queue_.empty() && queue_.front().due <= horizon_ + kToleranceSeconds) {
        std::pop_heap(queue_.begin(), queue_.end(), std::greater{});
        const Entry entry = queue_.back();
        queue_.pop_back();
        if (isStale(entry))
            continue;
        // Time never runs backward, nor past the horizon for a call that only the tolerance let
        // in.
        now_ = std::clamp(entry.due, now_, horizon_);
        run(entry.slot);
    }
    now_ = horizon_;
    updateTweens();
}

void Timeline::enqueue(std::uint32_t slot, double due) {
    // Ticket 0 marks a free slot, so the counter skips it when it wraps.
    if (++lastTicket_ == 0)
        ++lastTicket_;
    slots_[slot].due = due;
    slots_[slot].ticket = lastTicket_;

    // With 10 calls pending, the sweep waits until the queue holds more than 1044 entries, which
    // spreads its cost over many calls.
    if (queue_.size() > 2 * pendingCount() + kStaleEntryAllowance) {
        std::erase_if(queue_, [this](const Entry& entry) { return isStale(entry); });
        std::make_heap(queue_.begin(), queue_.end(), std::greater{});
    }
    queue_.push_back({due, lastTicket_, slot});
    std::push_heap(queue_.begin(), queue_.end(), std::greater{});
}

void Timeline::release(std::uint32_t index) {
    Slot& slot = slots_[index];
    if (slot.owner) {
        if (slot.nextOfOwner != kNoSlot)
            slots_[slot.nextOfOwner].previousOfOwner = slot.previousOfOwner;
        if (slot.previousOfOwner != kNoSlot)
            slots_[slot.previousOfOwner].nextOfOwner = slot.nextOfOwner;
        else if (slot.nextOfOwner != kNoSlot)
            firstOfOwner_[slot.owner] = slot.nextOfOwner;
        else
            firstOfOwner_.erase(slot.owner);
    }
    // The zero ticket makes the queue entry stale and the new generation ends every handle to this
    // call.
    slot.ticket = 0;
    ++slot.generation;
    freeSlots_.push_back(index);
    // Destroyed last: what the callback captured may cancel further calls as it goes.
    const Callback discarded = std::exchange(slot.callback, nullptr);
}

// The callback runs outside its slot, which it may cancel, reuse or move.
void Timeline::run(std::uint32_t index) {
    Slot& slot = slots_[index];
    Callback callback;
    if (slot.period > 0) {
        // Copied, because the callback may cancel itself and so destroy the stored one while it
        // runs.
        callback = slot.callback;
        // Counted from the due time, not from the frame's end, so periods do not drift. A long
        // step runs the call several times.
        enqueue(index, slot.due + slot.period / slot.timeScale);
    } else {
        callback = std::move(slot.callback);
        // Freed before the call, so within its callback the handle is no longer pending.
        release(index);
    }
    callback();
}

void Timeline::updateTweens() {
    std::erase_if(tweens_, [this](const RunningTween& running) { return !isPending(running.end); });
    // By index, because an update may start further tweens.
    for (std::size_t index = 0, count = tweens_.size(); index < count; ++index) {
        // A copy, which keeps the tween alive if its update cancels it or makes the vector grow.
        // Tweens started here wait for the next `advance`, as the count is fixed.
        const auto [end, tween] = tweens_[index];
        if (!isPending(end))
            continue;
        const Slot& slot = slots_[end.slot];
        // With a delay of 1 and two passes of 2 seconds the length is 5. If 3.5 are left, 0.5 have
        // elapsed since the delay; a negative result means it still lasts.
        const double elapsed = lengthOf(*tween) - (slot.due - now_) * slot.timeScale - tween->delay;
        if (elapsed >= 0)
            tween->onUpdate(shareAt(*tween, elapsed));
    }
}

} // namespace outland
