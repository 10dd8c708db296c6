/*
 * Paints and draws as the commander would, then checks the cells, the records sent to the room
 * and, for lines, what a second client shows. An editor test fills in the settings, runs a stroke
 * given in cell coordinates and reads the ground back. Dabs show at once, while a large online
 * fill arrives only as the clock advances. The line tests draw with one tool on the commander's
 * map and relay the recorded messages by hand to a member's map.
 */
#include "core/GameDataCodec.h"
#include "core/GameDataFields.h"
#include "maps/LineTool.h"
#include "maps/TerrainEditor.h"
#include "support/TestMap.h"

#include <gmock/gmock.h>

namespace outland::test {
namespace {

using enum TerrainType;
using Tool = TerrainEditor::Tool;

struct Workbench : TestMap {
    explicit Workbench(StoredGrid ground = flatGrid(40, 40, GRASS)) : TestMap(std::move(ground)) {}

    // Takes cells, not pixels: the first begins the stroke and the rest continue it, so the list
    // must hold at least one.
    void stroke(std::initializer_list<QPoint> cells) {
        editor.beginStroke(*cells.begin() * kBlitSize);
        for (const QPoint position : std::span(cells).subspan(1))
            editor.continueStroke(position * kBlitSize);
        editor.endStroke();
    }

    auto countOf(TerrainType type) { return std::ranges::count(map.grid().cells(), type, &TerrainCell::type); }

    TerrainEditor editor{context, map};
};

// The disc holds the cells nearer to the centre than the brush size: 69 at size 5, which leaves
// out those exactly five away, such as three across and four down. The square is 2 x 2 at size 2
// and 6 x 6 at size 5.
TEST(TerrainEditorTest, ADabIsADiscButBuiltTypesAreASmallSquare) {
    const std::tuple<TerrainType, int, int> cases[] = {{TREE, 1, 1}, {TREE, 2, 9}, {TREE, 3, 25},    {TREE, 5, 69},
                                                       {ROAD, 1, 1}, {ROAD, 2, 4}, {BUILDING, 5, 36}};
    for (const auto& [type, size, cells] : cases) {
        Workbench bench;
        bench.editor.settings = {.tool = Tool::Brush, .type = type, .brushSize = size};
        bench.stroke({{20, 20}});
        EXPECT_EQ(bench.countOf(type), cells) << int(type) << " at size " << size;
    }
}

TEST(TerrainEditorTest, SprayScattersAndSweepPaintsNothing) {
    Workbench bench;
    bench.editor.settings = {.tool = Tool::Brush, .type = BUSH, .brushSize = 20, .sweep = true};
    bench.stroke({{20, 20}});
    EXPECT_EQ(bench.countOf(BUSH), 0);
    bench.editor.settings.sweep = false;
    bench.editor.settings.spray = true;
    bench.stroke({{20, 20}});
    // A brush of 20 covers about 1,250 cells, of which the spray takes about one in ten; the wide
    // tolerance leaves room for chance.
    EXPECT_NEAR(double(bench.countOf(BUSH)), 125, 40);
}

TEST(TerrainEditorTest, AProtectedTypeGivesWayOnlyToAStrokeThatBeginsOnIt) {
    Workbench bench(sketchedGrid({"b=W~:H.", "b=W~:H."}));
    bench.editor.settings = {.tool = Tool::Brush, .type = TREE};
    bench.stroke({{0, 0}, {1, 0}, {5, 0}});
    EXPECT_EQ(bench.countOf(TREE), 2);
    // Both points were in the first stroke as well. What differs is the cell under the first
    // point, and that alone brings the trees from two to four.
    bench.stroke({{1, 0}, {5, 0}});
    EXPECT_EQ(bench.countOf(TREE), 4);
    EXPECT_EQ(bench.countOf(ROAD), 0);
}

TEST(TerrainEditorTest, AFillFollowsDiagonalsAndStopsAtOtherTypes) {
    Workbench bench(sketchedGrid({"WTTTW", "TWTTT", "TTWTW"}));
    bench.editor.settings = {.tool = Tool::Fill, .type = SAND};
    // The deep water in the first three columns touches only at its corners, which is enough to
    // join it. The two cells in the last column have no such link and stay as they are.
    bench.stroke({{0, 0}});
    // Begins off the map, so there is nothing to fill and the counts below must not move.
    bench.stroke({{-5, 0}});
    EXPECT_EQ(bench.countOf(SAND), 3);
    EXPECT_EQ(bench.countOf(WATER_DEEP), 2);
}

TEST(TerrainEditorTest, AFillOfTheLargestNewMapIsSentInPacedChunks) {
    Workbench bench(flatGrid(1000, 1000));
    bench.room.goOnline("1", "1");
    bench.editor.settings = {.tool = Tool::Fill, .type = GRASS};
    bench.stroke({{500, 500}});
    // Six records for 6,000 cells make 1,000 cells a record, about one in each fifth of a second.
    // A million cells need 1,000 records, hence the 200 seconds below.
    bench.clock.advance(1.1);
    EXPECT_EQ(bench.room.sentOf<DrawTerrain>().size(), 6u);
    // The commander's own cells take the fill as the room brings it back, chunk by chunk.
    EXPECT_EQ(bench.countOf(GRASS), 6'000);
    bench.clock.advance(200);
    EXPECT_EQ(bench.countOf(GRASS), 1'000'000);
    EXPECT_FALSE(bench.map.sync().isAhead(bench.cell(999, 999)));
}

TEST(TerrainEditorTest, HeightsFallOffFromTheCentreAndSurviveAReset) {
    Workbench bench;
    bench.editor.settings = {.tool = Tool::Elevation, .brushSize = 2, .elevationStep = -5};
    bench.stroke({{20, 20}});
    bench.map.reset();
    // The step shrinks evenly with the distance and loses its fraction: one cell away half of -5
    // is -2.5, which counts as -2, on the diagonal -1.46 counts as -1, and two cells away nothing
    // is left.
    EXPECT_EQ(bench.cell(20, 20).elevation, -5);
    EXPECT_EQ(bench.cell(21, 20).elevation, -2);
    EXPECT_EQ(bench.cell(19, 19).elevation, -1);
    EXPECT_EQ(bench.cell(18, 20).elevation, 0);
    EXPECT_EQ(bench.cell(20, 20).layerID, -1);
}

// Another screen may have set a height at the edge of what a record carries. A dab there must not pass it, or every
// other screen would drop the record of the dab, and the ground would differ for good.
TEST(TerrainEditorTest, HeightsStayWithinWhatEveryScreenReads) {
    Workbench bench;
    bench.room.goOnline("1", "1");
    // Written straight into the cells, past the editor's own limits, to put both at the very edge
    // of the range before the dabs push outwards.
    bench.cell(10, 10).elevation = wire::kElevation.max;
    bench.cell(30, 30).elevation = wire::kElevation.min;
    for (const auto& [centre, step] : {std::pair{QPoint(10, 10), 50}, {QPoint(30, 30), -50}}) {
        bench.editor.settings = {.tool = Tool::Elevation, .brushSize = 2, .elevationStep = step};
        bench.stroke({centre});
    }
    EXPECT_EQ(bench.cell(10, 10).elevation, wire::kElevation.max);
    EXPECT_EQ(bench.cell(30, 30).elevation, wire::kElevation.min);
    bench.clock.advance(1.1);
    const std::vector<DrawTerrain> sent = bench.room.sentOf<DrawTerrain>();
    // Without this the loop below would pass on an empty list.
    ASSERT_FALSE(sent.empty());
    for (const DrawTerrain& record : sent)
        EXPECT_TRUE(decodeGameData(encodeGameData(record)));
}

TEST(TerrainEditorTest, ASteepDabLeavesOnlyTheSlopesThatAreThere) {
    Workbench bench;
    bench.editor.settings = {.tool = Tool::Elevation, .brushSize = 10, .elevationStep = 50};
    bench.stroke({{20, 20}});
    EXPECT_EQ(bench.cell(20, 20).elevation, 50);
    // The finished cone falls by about 5 a cell, too little to count as steep. Classed while the
    // dab was half laid, the centre at 50 beside untouched ground at 0 would be marked, and the
    // mark must not remain.
    EXPECT_EQ(std::ranges::count(bench.map.grid().cells(), 0, &TerrainCell::impassableTerrainType), 40 * 40);
}

TEST(TerrainEditorTest, FlattenHoldsTheStrokesFirstHeightAndSweepSmooths) {
    Workbench bench;
    bench.cell(5, 5).elevation = -100;
    bench.editor.settings = {.tool = Tool::Elevation, .brushSize = 1, .flatten = true};
    // The point off the map gives no height, so the level is the -100 of the next one. Each dab
    // goes a tenth of the way there: from 0 to -10, then to -19.
    bench.stroke({{-9, -9}, {5, 5}, {20, 20}, {20, 20}});
    EXPECT_EQ(bench.cell(20, 20).elevation, -19);
    // Now the level is 0. A tenth of 19 is 1.9, of which only the whole 1 counts.
    bench.stroke({{30, 30}, {20, 20}});
    EXPECT_EQ(bench.cell(20, 20).elevation, -18);

    bench.editor.settings.sweep = true;
    bench.stroke({{20, 20}});
    // Sweeping goes a twentieth of the way to the mean of 36 cells, of which only this one is not
    // at 0. The result, -17.125, keeps its fraction.
    EXPECT_DOUBLE_EQ(bench.cell(20, 20).elevation, 0.95 * -18 + 0.05 * -18 / 36);

    // The editor may be closed in mid-stroke, and the stroke's level must not outlive it.
    bench.editor.beginStroke(QPointF(5, 5) * kBlitSize);
    bench.editor.settings = {.tool = Tool::Elevation, .brushSize = 1};
    // The new settings name no step, so 10 is the default one, untouched by the -100 of the
    // abandoned stroke.
    bench.stroke({{35, 35}});
    EXPECT_EQ(bench.cell(35, 35).elevation, 10);
}

struct LineToolTest : testing::Test {
    static auto shown(TestMap& game, LineDots::Colour colour) {
        return std::ranges::count(game.map.lineDots().rings[colour], true, &LineDots::Dot::isShown);
    }

    void draw(QPointF from, QPointF to) {
        tool.beginStroke(from);
        tool.continueStroke(to);
    }

    void relay() {
        // Empties the commander's list while delivering it, so that a second relay brings only
        // what is new.
        for (const GameData& record : std::exchange(commander.room.sent, {}))
            member.room.deliver(record, "1");
    }

    void SetUp() override {
        commander.room.goOnline("1", "1");
        member.room.goOnline("2", "1");
    }

    TestMap commander{4, 4};
    TestMap member{4, 4};
    LineTool tool{commander.room, commander.map};
    // No test calls it: it stands at the member's end and takes in the records. Both tools refer
    // to the maps above, which must therefore be declared first.
    LineTool mirror{member.room, member.map};
};

TEST_F(LineToolTest, DotsLieTenPixelsApartAndAColourStartsAfreshWhenSwitchedOn) {
    tool.toggle(LineDots::Blue);
    draw({0, 0}, {95, 0});
    tool.toggle(LineDots::Yellow);
    draw({0, 0}, {0, 30});
    draw({50, 50}, {56, 56});
    relay();
    // Dots lie at 10, 20 and so on up to 90. A dot due exactly where the stroke ends is not laid,
    // so 30 pixels give two, and the diagonal of about 8.5 pixels gives none.
    EXPECT_EQ(shown(member, LineDots::Blue), 9);
    EXPECT_EQ(shown(member, LineDots::Yellow), 2);
    EXPECT_EQ(member.map.lineDots().rings[LineDots::Blue][8].position, QPointF(90, 0));

    tool.toggle(LineDots::Blue);
    relay();
    EXPECT_EQ(shown(member, LineDots::Blue), 0);
    EXPECT_EQ(shown(member, LineDots::Yellow), 2);
    member.map.reset();
    EXPECT_EQ(shown(member, LineDots::Yellow), 0);
}

TEST_F(LineToolTest, AStrokeGoesOnFromWhereItWasAcrossAReset) {
    tool.toggle(LineDots::Blue);
    draw({300, 0}, {325, 0});
    commander.map.reset();
    // The reset hides the dots at 310 and 320, but the spacing still counts from 320, which gives
    // 330 and 340. Counted afresh from 325 there would be one dot only.
    tool.continueStroke({345, 0});
    EXPECT_EQ(shown(commander, LineDots::Blue), 2);
}

TEST_F(LineToolTest, ALongLineLosesItsOldestDots) {
    tool.toggle(LineDots::Purple);
    draw({0, 0}, {6005, 0});
    relay();
    // The line has 600 dots, from 10 to 6,000, and the ring holds 500, so the first hundred, up to
    // 1,000, are overwritten.
    EXPECT_EQ(shown(member, LineDots::Purple), 500);
    for (const LineDots::Dot& dot : member.map.lineDots().rings[LineDots::Purple])
        ASSERT_GT(dot.position.x(), 1000);
}

} // namespace
} // namespace outland::test
