#include "core/GameDataCodec.h"
#include "platform/Random.h"
#include "platform/Zlib.h"
#include "service/Channel.h"
#include "service/GameDataDictionary.h"
#include "service/VoteRecord.h"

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
    const QByteArray bytes =
        zlibUncompress(encodeGameData(fullChunk()), kMaxInflatedBytes, gameDataDictionary()).value();
    for (auto _ : state)
        benchmark::DoNotOptimize(zlibCompress(bytes, gameDataDictionary()));
}

void encodeChunk(benchmark::State& state) {
    const GameData chunk = fullChunk();
    for (auto _ : state)
        benchmark::DoNotOptimize(encodeGameData(chunk));
}

/// The room's most frequent record: a unit on a path of a dozen points.
QByteArray unitUpdate() {
    UnitUpdate update{
        .userID = "12", .playerName = "Fire Crew 7", .id = "12_HELICOPTER_3", .type = UnitType::HELICOPTER};
    for (int point = 0; point < 12; ++point)
        update.points.push_back({100.0 + 13.7 * point, 240.5 - 7.25 * point});
    return encodeGameData(update);
}

// What the room adds to each small record by looking for a vote in it, beside what it does anyway to relay it.
void readForVote(benchmark::State& state) {
    const QByteArray bytes = unitUpdate();
    for (auto _ : state)
        benchmark::DoNotOptimize(readVoteRecord(bytes));
}

void encodeRelayed(benchmark::State& state) {
    const QByteArray bytes = unitUpdate();
    for (auto _ : state)
        benchmark::DoNotOptimize(Channel::encode({QStringLiteral("gameData"), QStringLiteral("12"), bytes}));
}

BENCHMARK(readForVote)->Name("relay/vote-read")->Unit(benchmark::kMicrosecond);
BENCHMARK(encodeRelayed)->Name("relay/envelope")->Unit(benchmark::kMicrosecond);
BENCHMARK(compressOnly)->Name("floor/zlib")->Unit(benchmark::kMicrosecond);
BENCHMARK(encodeChunk)->Name("wire/cells")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace outland
