/*
 * Pins the wire format of the game's records, from typed GameData to compressed bytes and back.
 * Tests build a plain Record by hand, encode it with encodePayload and either decode it into a
 * typed action or compare it byte for byte with what encodeGameData writes. Because bytes are
 * compared, the order of fields matters as much as their values. The rest checks the size of
 * frequent records and that decoding refuses unfit ones as a whole.
 */
#include "core/GameDataCodec.h"

#include "platform/Payload.h"
#include "platform/Zlib.h"
#include "service/GameDataDictionary.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

#include <cmath>

namespace outland {
namespace {

/// The bytes of a record as the game sends it.
QByteArray sent(const Record& record) {
    // Must use the same dictionary as encodeGameData, or equal records would give different bytes.
    return encodePayload(record, gameDataDictionary());
}

// Throws when the bytes are refused or hold another action, and the test then fails at that point.
template <typename Action>
Action decodeAs(const QByteArray& bytes) {
    return std::get<Action>(decodeGameData(bytes).value());
}

// Replaces a field or adds it, in both cases at the end of the record. An empty value leaves the
// key in place with nothing in it, which is how the tests below make a field missing.
Record with(Record record, const char* key, const Value& value) {
    std::erase_if(record, [key](const Field& field) { return field.key == key; });
    record.push_back({key, value});
    return record;
}

// Wraps one cell in a record of the given action. The default key is the one the encoder gives the
// first cell of a list.
Record cellList(int action, const Record& cell, const char* key = "0") {
    return {{"action", action}, {"targetUser", "7"}, {"listOfUpdatedTrees", Record{{key, cell}}}};
}

// State 1 is fire. The empty burnTime2 is accepted on reading and becomes 0.
const Record kCell{{"i", 3},        {"j", 4},           {"state", 1},     {"waterCount", 2}, {"hasRetardant", true},
                   {"layerID", -1}, {"burnTime1", 1.5}, {"burnTime2", {}}};

// A valid helicopter update, with its fields in the order the encoder writes them; moving one
// breaks the byte comparison. Its infinite speedOnPath is legal, although infinity in rotation is
// refused.
const Record kHelicopter{{"action", 1},
                         {"userID", "7"},
                         {"points", List{Record{{"x", 1.5}, {"y", 2}}}},
                         {"speed", 3},
                         {"speedOnPath", HUGE_VAL},
                         {"progress", 0.25},
                         {"id", "7-Ann-0"},
                         {"type", 1},
                         {"oldLength", 10},
                         {"oldProgress", 0.125},
                         {"x", -20},
                         {"y", 30},
                         {"rotation", 1},
                         {"targetPointRotation", 2},
                         {"pointName", "targetNormal"},
                         {"playerName", "Ann"},
                         {"bucketScaleX", 0.5},
                         {"isNewLinepath", false}};

// Expands to one default-built record for each alternative of the variant, so a new action is
// covered without a change here.
template <std::size_t... Code>
std::vector<GameData> oneOfEachAction(std::index_sequence<Code...>) {
    return {GameData(std::in_place_index<Code>)...};
}

TEST(GameDataCodecTest, EveryActionTravelsUnderItsCode) {
    for (const GameData& record : oneOfEachAction(std::make_index_sequence<std::variant_size_v<GameData>>())) {
        const QByteArray bytes = encodeGameData(record);
        // The action code on the wire is the position of the type in the variant. Inserting or
        // reordering alternatives therefore renumbers the actions after them, and clients with the
        // old order would misread them.
        EXPECT_EQ(decodePayload(bytes, kMaxDecodedValues, gameDataDictionary()).value()["action"].integer(),
                  record.index());
        EXPECT_EQ(decodeGameData(bytes).value().index(), record.index());
    }
}

TEST(GameDataCodecTest, ARecordIsOneAnonymousObjectInOneZlibStreamAndNothingElse) {
    const QByteArray bytes = encodeGameData(VoteGameReset{"Ann"});
    // RFC 1950: deflate with a 32 KiB window, a header that is a multiple of 31, and then the preset dictionary's
    // Adler-32, which every other client and the server must have byte for byte.
    ASSERT_GE(bytes.size(), 10);
    EXPECT_EQ(bytes[0], 0x78);
    EXPECT_EQ((quint8(bytes[0]) * 256 + quint8(bytes[1])) % 31, 0);
    // Bit 5 of the second header byte says that the stream needs a preset dictionary, and the four
    // bytes that follow name which.
    EXPECT_TRUE(bytes[1] & 0x20) << "FDICT";
    EXPECT_EQ(bytes.mid(2, 4).toHex(), "86ce65c7");
    // Any edit to the dictionary changes its checksum above, even one that keeps this length.
    EXPECT_EQ(gameDataDictionary().size(), 2078);
    EXPECT_FALSE(zlibUncompress(bytes)) << "without the dictionary";
    // A dynamic object without a class name: "action" 10, "playerName" "Ann", and the empty name that ends it.
    EXPECT_EQ(zlibUncompress(bytes, kMaxInflatedBytes, gameDataDictionary()).value().toHex(' '),
              "0a 0b 01 0d 61 63 74 69 6f 6e 04 0a 15 70 6c 61 79 65 72 4e 61 6d 65 06 07 41 6e 6e 01");
}

// The commander sends its fires every second and each owner a unit's path whenever it changes, to every member: what
// each record repeats is paid for many times over. A record that outgrows its share has lost the dictionary, or gained
// what it need not say.
TEST(GameDataCodecTest, TheRoomsCommonestRecordsStaySmall) {
    // Lays the cells out in rows of seven, so index 9 is at i = 42, j = 31. Burning cells get
    // uneven times that compress badly, as real ones do, while other states carry 0.
    const auto fires = [](int count, TerrainState state) {
        TerrainNewBlits record{.targetUser = kAllUsers};
        for (int index = 0; index < count; ++index) {
            const bool isBurning = state == TerrainState::FIRE;
            record.listOfUpdatedTrees.push_back({.i = 40 + index % 7,
                                                 .j = 30 + index / 7,
                                                 .state = state,
                                                 .burnTime1 = isBurning ? 4.628672944343283 + index * 0.377 : 0,
                                                 .burnTime2 = isBurning ? 8.331611299817908 + index * 0.119 : 0});
        }
        return record;
    };
    UnitUpdate crew{.userID = "3",
                    .playerName = "P2(guest)",
                    .id = "3-P2(guest)-0",
                    .type = UnitType::HOTSHOTS,
                    .speed = 0.5,
                    .progress = 0.0486287962976126,
                    .oldLength = 365.007563534342,
                    .x = 408,
                    .y = 616,
                    .pointName = "targetNormal",
                    .state = UnitState::NORMAL,
                    .speedVariantBasedOnTerrain = 0.5};
    // The path starts at the crew's own position and ends at (210, 517), in even steps.
    for (int index = 0; index < 12; ++index)
        crew.points.emplace_back(408 - 18 * index, 616 - 9 * index);

    const struct {
        const char* what;
        GameData record;
        qsizetype mostBytes;
    } kCases[] = {
        {"a fire", fires(1, TerrainState::FIRE), 40},      {"ten fires", fires(10, TerrainState::FIRE), 270},
        {"a cut", fires(1, TerrainState::CUT), 30},        {"ten cuts", fires(10, TerrainState::CUT), 90},
        {"a crew on a path of a dozen points", crew, 110},
    };
    // These are upper limits on the compressed size. The tenfold records have far less than ten
    // times the limit of a single one, because what the cells repeat must cost little.
    for (const auto& [what, record, mostBytes] : kCases)
        EXPECT_LE(encodeGameData(record).size(), mostBytes) << what;
}

TEST(GameDataCodecTest, AUnitUpdateCarriesOnlyTheFieldsOfItsClass) {
    const auto update = decodeAs<UnitUpdate>(encodePayload(kHelicopter));
    EXPECT_THAT(update.points, testing::ElementsAre(QPointF(1.5, 2)));
    EXPECT_EQ(update.type, UnitType::HELICOPTER);
    EXPECT_EQ(update.isNewLinepath, false);
    EXPECT_FALSE(update.state);
    // Equal bytes show that fields the helicopter does not have, such as state, are left out
    // altogether and not written as empty.
    EXPECT_EQ(encodeGameData(update), sent(kHelicopter));
}

TEST(GameDataCodecTest, CellListsAreKeyedByCountAndFlaggedOnlyAtTheEnd) {
    // The key "3_4" is accepted on reading but not kept: the same cell is written again under "0".
    auto chunk = decodeAs<TerrainNewUser>(encodePayload(cellList(21, kCell, "3_4")));
    ASSERT_EQ(chunk.listOfUpdatedTrees.size(), 1);
    EXPECT_EQ(chunk.listOfUpdatedTrees[0].state, TerrainState::FIRE);

    // burnTime2 is already the last field of kCell, so replacing it keeps the order that the byte
    // comparison needs.
    const Record written = cellList(21, with(kCell, "burnTime2", 0));
    EXPECT_EQ(encodeGameData(chunk), sent(written));
    chunk.lastChunk = true;
    EXPECT_EQ(encodeGameData(chunk), sent(with(written, "lastChunk", true)));

    // This reference is good until the list is resized below, which may move the cells; do not use
    // it after that.
    CellStatus& burning = chunk.listOfUpdatedTrees[0];
    burning.burnsOutIn = 2.5;
    burning.waterDriesIn = std::vector<double>{0.5, 6};
    EXPECT_EQ(decodeAs<TerrainNewUser>(encodeGameData(chunk)).listOfUpdatedTrees[0].waterDriesIn, burning.waterDriesIn);
    EXPECT_EQ(decodeAs<TerrainNewUser>(encodeGameData(chunk)).listOfUpdatedTrees[0].burnsOutIn, 2.5);
    // A wait that was not set comes back unset and not as 0, which would mean at once.
    EXPECT_FALSE(decodeAs<TerrainNewUser>(encodeGameData(chunk)).listOfUpdatedTrees[0].spreadsIn);

    // The limit itself is still accepted and one cell more is refused. It is the decoder that
    // refuses; the encoder writes either list.
    chunk.listOfUpdatedTrees.resize(kMaxCellsPerRecord);
    EXPECT_TRUE(decodeGameData(encodeGameData(chunk)));
    chunk.listOfUpdatedTrees.emplace_back();
    EXPECT_FALSE(decodeGameData(encodeGameData(chunk)));
}

TEST(GameDataCodecTest, UnsetFieldsStayUnset) {
    const Record guest{
        {"action", 18}, {"playerName", "A"}, {"userID", "2"}, {"userType", {}}, {"requestedUserID", "3"}};
    // A guest's missing user type matches an empty value under its key, and that value reads back
    // as unset rather than as some default type.
    EXPECT_EQ(encodeGameData(Username{"A", "2", std::nullopt, "3"}), sent(guest));
    EXPECT_FALSE(decodeAs<Username>(encodePayload(guest)).userType);
    EXPECT_EQ(decodeAs<Username>(encodeGameData(Username{.userType = UserType::ADMIN})).userType, UserType::ADMIN);

    // An empty list of points is not the same as no list: the first arrives as an empty vector,
    // the second as unset.
    const auto dots = decodeAs<DrawPoints>(encodeGameData(DrawPoints{.drawBluePoints = std::vector<QPointF>()}));
    EXPECT_TRUE(dots.drawBluePoints);
    EXPECT_FALSE(dots.drawYellowPoints);

    // The unit's name travels under the key "id" but is kept in unitID.
    const Record zombie{{"action", 24}, {"userID", "1"}, {"type", 14}, {"id", "z1"}};
    EXPECT_EQ(decodeAs<AddUnit>(encodePayload(zombie)).unitID, "z1");
}

TEST(GameDataCodecTest, DropsARecordWithAnyUnfitField) {
    // Most cases take a record that other tests decode and spoil one field, so a refusal can be
    // put down to that field. State 257 would become 1, a valid fire, if it were cut to eight bits
    // before the check. List(1001, 1) needs its round brackets to mean 1001 entries; braces would
    // make a list of two.
    const std::pair<const char*, Value> cases[] = {
        {"no record", List{1}},
        {"no action", with(kHelicopter, "action", {})},
        {"action 31", Record{{"action", 31}}},
        {"action -1", Record{{"action", -1}}},
        {"a missing field", with(kHelicopter, "id", {})},
        {"a number for a text", with(kHelicopter, "userID", 7)},
        {"a text for a number", with(kHelicopter, "x", "7")},
        {"an endless text", with(kHelicopter, "playerName", QString(5000, u'x'))},
        {"not a number", with(kHelicopter, "progress", std::nan(""))},
        {"infinity", with(kHelicopter, "rotation", HUGE_VAL)},
        {"an unknown unit type", with(kHelicopter, "type", 23)},
        {"an unfit optional field", with(kHelicopter, "state", 12)},
        {"a far-off point", with(kHelicopter, "points", List{Record{{"x", 1e300}, {"y", 0}}})},
        {"half a cell", cellList(0, with(kCell, "i", 3.5))},
        {"negative water", cellList(0, with(kCell, "waterCount", -1))},
        {"a state that wraps round", cellList(0, with(kCell, "state", 257))},
        {"a wait in the past", cellList(21, with(kCell, "spreadsIn", -1))},
        {"a drying time that is no number", cellList(21, with(kCell, "waterDriesIn", List{1, "2"}))},
        {"more drying hits than a cell is told of", cellList(21, with(kCell, "waterDriesIn", List(1001, 1)))},
        {"a negative game speed", Record{{"action", 25}, {"gameSpeed", -10}, {"userID", "1"}}},
    };
    for (const auto& [what, record] : cases)
        EXPECT_FALSE(decodeGameData(encodePayload(record))) << what;
    // Bytes that are not a zlib stream give a failed result, not an exception.
    EXPECT_FALSE(decodeGameData("not compressed"));
}

TEST(GameDataCodecTest, ReadsAllBlits) {
    // Here the record has no action: its keys name the cells, and each is read as column, row,
    // state and water count.
    const auto cells = decodeAllBlits(encodePayload(Record{{"3_4", kCell}})).value();
    EXPECT_THAT(cells, testing::ElementsAre(testing::FieldsAre(3, 4, TerrainState::FIRE, 2)));
    // A cell that is not a record makes the whole answer fail instead of being skipped.
    EXPECT_FALSE(decodeAllBlits(encodePayload(Record{{"3_4", 1}})));
}

} // namespace
} // namespace outland
