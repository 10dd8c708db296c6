/*
 * Feeds arbitrary payloads to both decoders, `decodeAllBlits` and `decodeGameData`, and checks
 * that whatever the second accepts survives being encoded and decoded again.
 */
#include "core/GameDataCodec.h"
#include "fuzz/FuzzTarget.h"
#include "platform/Zlib.h"
#include "service/GameDataDictionary.h"

namespace outland::fuzz {

std::vector<QByteArray> corpus() {
    const GameData records[] = {
        TerrainNewUser{.listOfUpdatedTrees = {{.i = 1, .burnTime1 = 1.5}}, .lastChunk = true},
        DrawTerrain{.userID = "1", .listOfUpdatedTrees = {{.state = TerrainState::CUT}}},
        UnitUpdate{.points = {{1, 2}}, .state = UnitState::RUN, .isNewLinepath = true},
        WalkieTalkie{"samples", "Ann"},
        Username{.userType = UserType::ADMIN},
        AddUnit{.unitID = "1-Ann-0"},
        WindUpdate{},
    };
    std::vector inputs{amf3Of(Record{{"0_0", Record{{"i", 0}, {"j", 0}, {"state", 1}}}})};
    // Encoding compresses with the dictionary, so each seed is inflated again with the same one,
    // leaving the plain payload that `run` expects.
    for (const GameData& record : records)
        inputs.push_back(*zlibUncompress(encodeGameData(record), kMaxInflatedBytes, gameDataDictionary()));
    return inputs;
}

void run(const QByteArray& input) {
    const QByteArray payload = zlibCompress(input);
    decodeAllBlits(payload);

    // A record that is accepted would be accepted again if it were passed on.
    if (const auto record = decodeGameData(payload)) {
        const auto again = decodeGameData(encodeGameData(*record));
        // Only the kind of action is compared, so members may differ after the round trip.
        check(again && again->index() == record->index());
    }
}

} // namespace outland::fuzz
