#include "maps/MapCache.h"
#include "platform/FileStores.h"
#include "support/StoredMaps.h"
#include "support/TestMap.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstring>

namespace outland {
namespace {

/// Steep enough for contour lines and for every impassable class, with no two neighbours alike.
StoredGrid hillyMixedGrid(int side) {
    Random random(1);
    StoredGrid grid;
    for (int i = 0; i < side; ++i) {
        auto& column = grid.columns.emplace_back();
        for (int j = 0; j < side; ++j) {
            column.push_back(
                {.type = static_cast<TerrainType>(random.randomizeNumber(0, kTerrainTypeCount - 1)),
                 .elevation = 2000 + 1500 * std::sin(i / 90.0) * std::cos(j / 70.0) + 400 * std::sin(i * j / 5000.0),
                 .stateID = random.randomizeNumber(0, 4),
                 .bgID = random.randomizeNumber(0, 2)});
        }
    }
    return grid;
}

// As many bytes as the tiles of the map below hold.
void copyTileMemory(benchmark::State& state) {
    constexpr std::size_t kBytes = 256 << 20;
    const std::vector<char> from(kBytes, 1);
    std::vector<char> to(kBytes, 2);
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::memcpy(to.data(), from.data(), kBytes));
        benchmark::ClobberMemory();
    }
}

/// What the heap has handed out and not yet taken back.
std::size_t heapBytesInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

/// What a loaded map keeps beside its tile bitmaps, which alone take four bytes a pixel.
double bytesPerCell(test::TestMap& game, std::size_t heapBytesWhenEmpty) {
    std::size_t tileBytes = 0;
    for (const TextureTile& tile : game.map.tiles().tiles())
        tileBytes += static_cast<std::size_t>(tile.bd.sizeInBytes());
    const auto kept = static_cast<double>(heapBytesInUse() - heapBytesWhenEmpty - tileBytes);
    return kept / static_cast<double>(game.map.grid().cells().size());
}

void loadAndDraw(benchmark::State& state) {
    const StoredGrid grid = hillyMixedGrid(1000);
    test::TestMap game(grid); // Like the floor, this measures memory that the machine has handed out before.
    game.map.clear();
    const std::size_t heapBytesWhenEmpty = heapBytesInUse();
    for (auto _ : state) {
        state.PauseTiming();
        game.map.clear();
        StoredGrid copy = grid;
        state.ResumeTiming();
        game.load(std::move(copy));
    }
    state.counters["bytes_per_cell"] = bytesPerCell(game, heapBytesWhenEmpty);
}

void loadFromTheDevice(benchmark::State& state) {
    const QTemporaryDir folder;
    FileStores stores(folder.path());
    MapCache cache(stores);
    test::StoredMap stored("Hills", 1000, 1000);
    stored.grid = hillyMixedGrid(1000);
    cache.storeMap("Hills", stored.header, stored.payloads());

    test::TestMap game(1, 1);
    for (auto _ : state)
        game.load(cache.loadLocalMap("Hills").value());
}

BENCHMARK(copyTileMemory)->Name("floor/memcpy")->Unit(benchmark::kMillisecond);
BENCHMARK(loadAndDraw)->Name("map/draw")->Unit(benchmark::kMillisecond);
BENCHMARK(loadFromTheDevice)->Name("map/load")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace outland
