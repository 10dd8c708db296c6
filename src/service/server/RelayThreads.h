#pragma once

#include "service/server/RelayLane.h"

#include <chrono>
#include <memory>
#include <vector>

namespace outland {

/// Relay lanes, each on a thread of its own with its own clock, that tell when they fall behind.
class RelayThreads {
public:
    /// Taking this share of a core over `kMeasuringSeconds`, a lane takes no new seats, until it falls below
    /// `kRelievedShare` again. A lobby that is too much for its threads stays so, where a burst of long messages or a
    /// crowd taking its seats soon passes.
    static constexpr double kOverloadedShare = 0.9;
    static constexpr double kRelievedShare = 0.75;
    static constexpr double kMeasuringSeconds = 5;

    /// Their clocks pass on the time since `start`, on the scale of `WallClockTicker::steadyNow`.
    RelayThreads(int count, std::chrono::nanoseconds start);
    ~RelayThreads();

    std::vector<RelayLane*> lanes() const;

private:
    struct Lane;

    std::vector<std::unique_ptr<Lane>> lanes_;
};

} // namespace outland
