/*
 * Plays a commander's map against a member's to check that fires, cuts and edits reach the others
 * in the right order and at a bearable pace. Changes are collected in the commander's lists of
 * changed cells, the sync cuts them into chunks, and the room keeps these as sent records. From
 * there the tests either relay them to both maps frame by frame or only note when each one left.
 * Other tests hand records straight to the member, to see which ones it applies and which it
 * ignores.
 */
#include "support/TestMap.h"

#include <gmock/gmock.h>

namespace outland::test {
namespace {

using enum TerrainState;
using testing::ElementsAre;

/// A commander and a member on the same map, with a room between them that relays once a frame.
struct TerrainSyncTest : testing::Test {
    TerrainSyncTest() {
        chief.room.goOnline("chief", "chief");
        // The commander's own records come back to it only through play, a frame late, and not at
        // the moment of sending.
        chief.room.echoes = false;
        member.room.goOnline("member", "chief");
    }

    void play(double seconds) {
        for (int frame = 0; frame < seconds * 30; ++frame) {
            // Emptying the queue first leaves what is sent during delivery for the next frame, and
            // keeps the loop off a list that is still growing.
            for (const GameData& record : std::exchange(chief.room.sent, {})) {
                chief.room.deliver(record, "chief");
                // Until it has joined, the member misses these records for good.
                if (hasJoined)
                    member.room.deliver(record, "chief");
            }
            chief.clock.advance(Clock::kFrameSeconds);
            member.clock.advance(Clock::kFrameSeconds);
        }
    }

    void list(CellList& cells, std::size_t count) {
        // The count must not exceed the 2500 cells of the map.
        for (TerrainCell& cell : chief.map.grid().cells().first(count))
            cells.add(cell);
    }

    /// What leaves from now on, as "milliseconds:action:cells", with a "!" for the last chunk.
    QStringList departures() {
        QStringList seen;
        for (int milliseconds = 0; milliseconds < 900; milliseconds += 100) {
            // Takes the records out of the room, so they are never delivered and the next call
            // starts afresh. In the notes, action 0 is a broadcast of states, 16 an edit and 21 a
            // newcomer's chunk.
            for (const GameData& record : std::exchange(chief.room.sent, {})) {
                const auto note = [&](const auto& cells, bool isLast) {
                    seen << QString("%1:%2:%3").arg(milliseconds).arg(record.index()).arg(cells.size()) +
                                (isLast ? "!" : "");
                };
                if (const auto* blits = std::get_if<TerrainNewBlits>(&record))
                    note(blits->listOfUpdatedTrees, false);
                else if (const auto* edits = std::get_if<DrawTerrain>(&record))
                    note(edits->listOfUpdatedTrees, edits->isLastChunk);
                else if (const auto* changes = std::get_if<TerrainNewUser>(&record))
                    note(changes->listOfUpdatedTrees, changes->lastChunk);
            }
            chief.clock.advance(0.1);
        }
        return seen;
    }

    // Compares the first tile only.
    bool lookAlike() { return chief.map.tiles().tiles()[0].bd == member.map.tiles().tiles()[0].bd; }

    TestMap chief{50, 50};
    TestMap member{flatGrid(50, 50), 2};
    // Both references point into the commander's map, so they must be declared after it.
    ChangedCells& changed = chief.map.changedCells();
    TerrainSync& sync = chief.map.sync();
    bool hasJoined = true;
};

TEST_F(TerrainSyncTest, PacesLongListsInChunks) {
    list(changed.newTreesThatAreUpdated, 1000);
    // The first 1000 cells are listed already and are not added twice, which leaves 1001: a chunk
    // of 1000 and, 200 ms later, one of 1.
    list(changed.newTreesThatAreUpdated, 1001);
    sync.sendNewTreesToServer();
    EXPECT_THAT(departures(), ElementsAre("0:0:1000", "200:0:1"));

    list(changed.newDrawTrees, 1500);
    sync.sendDrawTreesToServer(changed.newDrawTrees, true);
    EXPECT_THAT(departures(), ElementsAre("0:16:1000", "200:16:500!"));
    // An empty last piece is still sent, because the receivers need its last-chunk mark.
    changed.newDrawTrees.clear();
    sync.sendDrawTreesToServer(changed.newDrawTrees, true);
    EXPECT_THAT(departures(), ElementsAre("0:16:0!"));
    // A stroke's last piece leaves after what is still on its way of the earlier ones.
    list(changed.newDrawTrees, 2500);
    sync.sendDrawTreesToServer(changed.newDrawTrees, false);
    // Only the first 1000 of the 2500 cells can have left by now, so the sync must not depend on
    // the list for the rest.
    changed.newDrawTrees.clear();
    list(changed.newDrawTrees, 10);
    sync.sendDrawTreesToServer(changed.newDrawTrees, true);
    EXPECT_THAT(departures(), ElementsAre("0:16:1000", "200:16:1000", "400:16:500", "400:16:10!"));

    sync.sendTerrainTo("member");
    EXPECT_THAT(departures(), ElementsAre("200:21:0!"));
    // An exact multiple of 1000 puts the mark on the last full chunk and sends no empty one after
    // it.
    list(changed.treesThatAreUpdated, 2000);
    sync.sendTerrainTo("member");
    EXPECT_THAT(departures(), ElementsAre("200:21:1000", "400:21:1000!"));
    // Edits go ahead of states. The first chunk of states shares the 400 ms step with the last
    // edits but leaves behind them, and the 2000 states listed earlier go out again, since sending
    // to a newcomer does not clear them.
    list(changed.allDrawTrees, 1500);
    sync.sendTerrainTo("member");
    EXPECT_THAT(departures(), ElementsAre("200:16:1000", "400:16:500!", "400:21:1000", "600:21:1000!"));
}

// A commander who left just after a newcomer's chunk would leave a fire that only the chunk told of burning on the
// newcomer's screen alone, for good: the others hear of it first.
TEST_F(TerrainSyncTest, ANewcomersChunkLeavesAfterTheFiresThatItTellsOf) {
    list(changed.newTreesThatAreUpdated, 3);
    list(changed.treesThatAreUpdated, 5);
    // Nothing else here sends the three new cells, so this call must do so itself. Both records
    // leave at 200 ms, and only their order within that step keeps the promise.
    sync.sendTerrainTo("member");
    EXPECT_THAT(departures(), ElementsAre("200:0:3", "200:21:5!"));
}

TEST_F(TerrainSyncTest, ANewcomerToABurningEditedMapEndsWithTheCommandersPicture) {
    // The edits, the retardant and a minute of fire all happen unseen by the member, who can learn
    // of them only from sendTerrainTo.
    hasJoined = false;
    chief.map.grid().forEachAround({0, 0}, 0, 35, [&](TerrainCell& cell) {
        cell.type = TerrainType::GRASS;
        cell.elevation = 300;
        cell.layerID = 3;
        changed.allDrawTrees.add(cell);
    });
    chief.map.relief().drawMapRelief({changed.allDrawTrees.begin(), changed.allDrawTrees.end()});
    chief.map.painter().refreshTerrain();
    chief.map.drops().dropRetardant({360, 360}, 50);
    chief.map.fire().drawFire({160, 160});
    play(60);
    ASSERT_GT(chief.count(FIRE), 20);

    hasJoined = true;
    sync.sendTerrainTo("member");
    play(2);
    EXPECT_EQ(member.notices.statuses.back(), "Map data retrieved, painting map..");
    EXPECT_EQ(member.notices.status, "");
    EXPECT_EQ(member.room.sentOf<RequestUnitList>().size(), 1u);
    // The commander receives the newcomer's chunks as well, but must not act on them.
    EXPECT_TRUE(chief.room.sentOf<RequestUnitList>().empty());

    // Ends only once both maps have burnt out; a cell left burning on either side would keep the
    // test running.
    while (chief.count(FIRE) + member.count(FIRE) > 0)
        play(10);
    EXPECT_GT(member.count(DEAD), 1000);
    EXPECT_TRUE(lookAlike());
    EXPECT_EQ(member.map.fire().labelTotalTreesOnFire(), "0 trees on fire");
    EXPECT_TRUE(member.notices.alerts.empty());
}

TEST_F(TerrainSyncTest, AnOutdatedSnapshotDoesNotKeepACellFromBurningOut) {
    member.room.deliver(TerrainNewBlits{.listOfUpdatedTrees = {{.state = FIRE, .burnTime1 = 2, .burnTime2 = 2}}},
                        "chief");
    // The older state takes the cell off the member's list of burning cells, so the member no
    // longer burns it out itself. The commander's DEAD must therefore still be accepted later.
    member.room.deliver(TerrainNewUser{.listOfUpdatedTrees = {{.state = BURNT}}}, "chief");
    EXPECT_TRUE(member.map.fire().treesOnFire().isEmpty());
    play(5);
    member.room.deliver(TerrainNewBlits{.listOfUpdatedTrees = {{.state = DEAD}}}, "chief");
    EXPECT_EQ(member.cell(0, 0).state, DEAD);
}

// Cat's cut reaches the newcomer before the chunk that the commander took before it had heard of the cut, and so does
// the commander's fire, which scorches the cells beside it on the commander's screen too only once the room has
// brought it back, after the chunk had left.
TEST_F(TerrainSyncTest, AnOutdatedSnapshotTakesNoCutOrScorchBack) {
    member.room.deliver(TerrainNewBlits{.listOfUpdatedTrees = {{.state = CUT}}}, "cat");
    member.room.deliver(
        TerrainNewBlits{.listOfUpdatedTrees = {{.i = 3, .state = FIRE, .burnTime1 = 9, .burnTime2 = 9}}}, "chief");
    ASSERT_EQ(member.cell(2, 0).state, BURNT);
    // Both entries are behind what the member knows: the first would undo the cut, and the second,
    // with its default state, would undo the scorch from the fire at column 3.
    member.room.deliver(TerrainNewUser{.listOfUpdatedTrees = {{.state = BURNT}, {.i = 2}}}, "chief");
    EXPECT_EQ(member.cell(0, 0).state, CUT);
    EXPECT_EQ(member.cell(2, 0).state, BURNT);
}

TEST_F(TerrainSyncTest, IgnoresWhatIsNotForThisMapOrMember) {
    const CellStatus burning{.i = 1, .state = FIRE, .burnTime1 = 9};
    const CellEdit sand{.i = 1, .type = TerrainType::SAND};
    const auto expectIgnored = [&](const GameData& record) {
        member.room.deliver(record, "chief");
        EXPECT_EQ(member.cell(1, 0).state, NORMAL) << record.index();
        EXPECT_EQ(member.cell(1, 0).type, TerrainType::TREE);
        EXPECT_EQ(member.notices.status, "");
    };
    expectIgnored(TerrainNewBlits{"other", {burning}});
    // Columns run from 0 to 49. One cell off the map discards a whole edit or snapshot, including
    // its valid cells.
    expectIgnored(DrawTerrain{.listOfUpdatedTrees = {sand, {.i = 50}}});
    expectIgnored(TerrainNewUser{.listOfUpdatedTrees = {burning, {.j = -1}}});

    // After a reset the member ignores terrain records, and waiting does not change that; only the
    // commander's ResetGame opens the map to them again.
    member.map.reset();
    expectIgnored(TerrainNewBlits{.listOfUpdatedTrees = {burning}});
    expectIgnored(DrawTerrain{.listOfUpdatedTrees = {sand}});
    expectIgnored(TerrainNewUser{.listOfUpdatedTrees = {burning}, .lastChunk = true});

    play(30);
    expectIgnored(TerrainNewBlits{.listOfUpdatedTrees = {burning}});
    member.room.deliver(ResetGame{}, "chief");
    // The bad cell comes first, to show that the rest of the broadcast is still applied.
    member.room.deliver(TerrainNewBlits{.listOfUpdatedTrees = {{.i = 50}, burning}}, "chief");
    EXPECT_EQ(member.cell(1, 0).state, FIRE) << "a broadcast only skips what is off the map";
}

} // namespace
} // namespace outland::test
