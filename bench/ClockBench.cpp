/*
 * Times one round of scheduling, rescaling and cancelling on a Timeline that already holds many
 * calls, for two sizes of backlog. The timeline is not advanced, so no call falls due and the
 * backlog keeps its size from round to round.
 */
#include "platform/Timeline.h"

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace outland {
namespace {

constexpr int kOwners = 100;

/// Scheduling, rescaling and cancelling among so many pending calls, as a burning map has them.
void scheduleAmongPending(benchmark::State& state, int pending) {
    const auto nothing = [] {};
    Timeline timeline;
    std::array<char, kOwners> owners{};
    std::vector<Timeline::Handle> handles;
    handles.reserve(static_cast<std::size_t>(pending));
    for (int index = 0; index < pending; ++index)
        handles.push_back(timeline.after(1 + index % 977, nothing, &owners[index % kOwners]));

    std::size_t round = 0;
    for (auto _ : state) {
        const Timeline::Handle call = timeline.after(500 + round % 333, nothing);
        timeline.setTimeScale(call, 2);
        timeline.cancel(call);
        // The index wraps round, so the calls of the backlog take turns at being rescaled, by 1, 2
        // or 3.
        timeline.setTimeScale(handles[round % handles.size()], 1 + round % 3);
        ++round;
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(scheduleAmongPending, , 1000)->Name("clock/call/1000");
BENCHMARK_CAPTURE(scheduleAmongPending, , 100'000)->Name("clock/call/100000");

} // namespace
} // namespace outland
