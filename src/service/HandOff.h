#pragma once

#if defined(__SANITIZE_THREAD__)
#include <atomic>
#endif

namespace outland {

/// Marks a point where work passes between threads through Qt: a queued call, an event, or an object that moved. Qt
/// orders these through locks of its own, which the thread sanitizer cannot see, so without a mark of its own it
/// would take each for a race. Mark both where the work leaves a thread and where it comes in; elsewhere this is
/// nothing.
inline void markHandOff() {
#if defined(__SANITIZE_THREAD__)
    static std::atomic<unsigned> handOffs;
    handOffs.fetch_add(1, std::memory_order_acq_rel);
#endif
}

} // namespace outland
