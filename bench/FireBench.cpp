/*
 * Burns whole forests in two ways, once with a bare queue of timers over a flat array and once
 * with the game's own fire on a test map. Both count burnt cells as items, so their costs compare
 * by the cell whatever the size of the forest. Building each new forest falls outside the timed
 * part.
 */
#include "support/TestMap.h"

#include <benchmark/benchmark.h>

#include <queue>

namespace outland {
namespace {

/// The least a fire needs: one queue, two timers for each cell and a test of each of its eight neighbours.
class BareFire {
public:
    std::int64_t burn() {
        for (const int index : {kMiddle, kMiddle + 1, kMiddle + kSide, kMiddle + kSide + 1})
            ignite(index, 0);
        std::int64_t burnt = 0;
        while (!timers_.empty()) {
            const Timer timer = timers_.top();
            timers_.pop();
            if (timer.isBurnOut) {
                cellAt(timer.index).state = TerrainState::DEAD;
                ++burnt;
            } else {
                spread(timer);
            }
        }
        return burnt;
    }

private:
    static constexpr int kSide = 1000;
    // Column 500, row 500: 500 * 1000 + 500 = 500500.
    static constexpr int kMiddle = kSide * kSide / 2 + kSide / 2;

    // Each cell fills 64 bytes of its own, so the million cells take 64 MB.
    struct alignas(64) Cell {
        TerrainState state = TerrainState::NORMAL;
        double burnTime = 0;
    };

    struct Timer {
        double due;
        int index;
        bool isBurnOut;

        // Reversed, because std::priority_queue hands out its greatest element first and the timer
        // due soonest has to come first.
        bool operator<(const Timer& other) const { return due > other.due; }
    };

    Cell& cellAt(int index) { return cells_[static_cast<std::size_t>(index)]; }

    // The cell leaves NORMAL at once, so no neighbour can light it again and it is counted as
    // burnt only once.
    void ignite(int index, double now) {
        cellAt(index) = {TerrainState::FIRE, random_.uniform(10, 15)};
        timers_.push({now + cellAt(index).burnTime, index, false});
    }

    void spread(const Timer& timer) {
        // A cell lit at 0 with a burn time of 12 spreads at 12 and burns out at 12 + 24 = 36.
        timers_.push({timer.due + 2 * cellAt(timer.index).burnTime, timer.index, true});
        const int i = timer.index / kSide;
        const int j = timer.index % kSide;
        // The bounds are clamped at the edges, so column 0 looks at columns 0 and 1 only. The
        // burning cell itself is visited too, but is no longer NORMAL.
        for (int column = std::max(i - 1, 0); column <= std::min(i + 1, kSide - 1); ++column) {
            for (int row = std::max(j - 1, 0); row <= std::min(j + 1, kSide - 1); ++row) {
                const int index = column * kSide + row;
                if (cellAt(index).state == TerrainState::NORMAL && random_.uniform() < 0.36)
                    ignite(index, timer.due);
            }
        }
    }

    std::vector<Cell> cells_{kSide * kSide};
    std::priority_queue<Timer> timers_;
    Random random_{1};
};

void bareFire(benchmark::State& state) {
    std::int64_t burnt = 0;
    std::optional<BareFire> fire;
    for (auto _ : state) {
        state.PauseTiming();
        fire.emplace();
        state.ResumeTiming();
        burnt += fire->burn();
    }
    state.SetItemsProcessed(burnt);
}

void burnForest(benchmark::State& state, int side) {
    std::int64_t burnt = 0;
    std::optional<test::TestMap> game;
    for (auto _ : state) {
        state.PauseTiming();
        game.emplace(side, side);
        game->map.wind().randomWind();
        game->map.particles().stop(); // They are the screen's business, and cost by the frame and not by the cell.
        state.ResumeTiming();

        FireSimulation& fire = game->map.fire();
        fire.drawFire(game->cell(side / 2, side / 2).corner());
        while (!fire.treesOnFire().isEmpty()) {
            game->clock.advance(1);
            game->room.sent.clear();
        }
        burnt += game->count(TerrainState::DEAD);
    }
    // A fire that dies early would give a cost by the cell drawn from too few cells.
    if (burnt < state.iterations() * side * side / 2)
        state.SkipWithError("the fire went out before it had taken the forest");
    state.SetItemsProcessed(burnt);
}

BENCHMARK(bareFire)->Name("floor/fire")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(burnForest, , 1000)->Name("fire/burn/1000")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(burnForest, , 250)->Name("fire/burn/250")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace outland
