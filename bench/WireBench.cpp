#include "core/GameDataCodec.h"
#include "platform/Random.h"
#include "platform/Zlib.h"

#include <benchmark/benchmark.h>

namespace outland {
namespace {

/// The most ignitions that one record carries, along a ragged front.
GameData fullChunk() {
    Random random(1);
    TerrainNewBlits chunk;
    for (int index = 0; index < static_cast<int>(kMaxCellsPerRecord); ++index) {
        const double burnTime = random.uniform(2, 30);
        chunk.listOfUpdatedTrees.push_back({.i = index,
                                            .j = random.randomizeNumber(400, 440),
                                            .state = TerrainState::FIRE,
                                            .layerID = random.randomizeNumber(3, 5),
                                            .burnTime1 = burnTime,
                                            .burnTime2 = 1.8 * burnTime});
    }
    return chunk;
}

void compressOnly(benchmark::State& state) {
    const QByteArray bytes = zlibUncompress(encodeGameData(fullChunk())).value();
    for (auto _ : state)
        benchmark::DoNotOptimize(zlibCompress(bytes));
}

void encodeChunk(benchmark::State& state) {
    const GameData chunk = fullChunk();
    for (auto _ : state)
        benchmark::DoNotOptimize(encodeGameData(chunk));
}

BENCHMARK(compressOnly)->Name("floor/zlib")->Unit(benchmark::kMicrosecond);
BENCHMARK(encodeChunk)->Name("wire/cells")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace outland
