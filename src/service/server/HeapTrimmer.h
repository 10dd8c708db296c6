#pragma once

#include "platform/Timeline.h"

#include <functional>

namespace outland {

/// Hands the memory that the allocator holds free back to the system, a little after connections have ended.
///
/// A connection's buffers are spread over the heaps of every thread that it passed through, and the allocator by itself
/// gives back only what lies at the very end of a heap. Without this, a server keeps the peak of each crowd that it
/// relayed on each of its threads, and grows again whenever a new crowd lands where the last one did not.
class HeapTrimmer {
public:
    /// How often it looks for connections that have ended. It trims at the look that finds them and again at the one
    /// after, by when what the relay threads delete after an ending is free too. A steady coming and going costs one
    /// trim in this time.
    static constexpr double kPeriodSeconds = 5;

    /// `endedCount` tells how many connections have ended so far.
    HeapTrimmer(Timeline& realTime, std::function<std::size_t()> endedCount);

    /// Gives back what is free now, in every thread's heap. False where nothing went back or the allocator cannot.
    static bool trim();

private:
    Schedule schedule_;
    std::size_t endedAtLastLook_ = 0;
    bool hasEndings_ = false; ///< Whether the last look found some.
};

} // namespace outland
