#include "maps/GisText.h"
#include "support/Scenario.h"
#include "support/TestMap.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace outland::test {
namespace {

using enum TerrainType;

struct EditorTest : testing::Test {
    /// Picks a tool and a type in the editor's panel, and taps a cell.
    static void dab(Member& member, PanelMapEditor::Page tool, QPoint cell, const QString& terrain = "Tree") {
        PanelMapEditor& editor = *member.panels.panelMapEditor();
        member.panels.openMapEditor();
        editor.open(tool);
        editor.pickTerrain(static_cast<int>(editor.terrainNames().indexOf(terrain)));
        member.drag(cell * kBlitSize, cell * kBlitSize);
    }

    static bool haveTheSameGround(Member& one, Member& other) {
        return std::ranges::equal(one.map.grid().cells(), other.map.grid().cells(), [](const auto& a, const auto& b) {
            return std::tie(a.type, a.elevation, a.layerID) == std::tie(b.type, b.elevation, b.layerID);
        });
    }

    void resetBy(Member& member) {
        member.room.sendResetGame();
        scenario.run(0.3);
    }

    Scenario scenario{flatGrid(80, 80)};
    Member& ann = scenario.join("Ann", Scenario::SignIn::Account);
    Member& bob = scenario.join("Bob");
    QTemporaryDir folder;
};

TEST_F(EditorTest, EveryScreenShadesAndClassesTheSlopesOfOverlappingStrokesAlike) {
    ann.session.editor().settings = {.tool = TerrainEditor::Tool::Elevation, .brushSize = 3, .elevationStep = 20};
    ann.drag({80, 80}, {400, 120});
    ann.drag({240, 40}, {260, 300});
    ann.session.editor().settings.elevationStep = -20;
    ann.drag({100, 200}, {400, 160});
    scenario.run(2);
    Member& cat = scenario.join("Cat");
    ASSERT_TRUE(haveTheSameGround(ann, bob) && haveTheSameGround(ann, cat));

    const auto differences = [&](const Member& member, auto field) {
        return std::ranges::count_if(ann.map.grid().cells(), [&](const TerrainCell& cell) {
            return member.map.grid().cell(cell.i, cell.j)->*field != cell.*field;
        });
    };
    EXPECT_GT(std::ranges::count_if(ann.map.grid().cells(),
                                    [](const TerrainCell& cell) { return cell.impassableTerrainType > 0; }),
              50);
    EXPECT_EQ(differences(bob, &TerrainCell::impassableTerrainType), 0);
    EXPECT_EQ(differences(bob, &TerrainCell::grayValue), 0);
    EXPECT_EQ(differences(cat, &TerrainCell::impassableTerrainType), 0);
}

// A stroke held down for seconds reaches the others as it is drawn, and every screen shades it alike once it ends.
TEST_F(EditorTest, OthersSeeAStrokeAsItIsDrawnAndShadeItAlikeWhenItEnds) {
    ann.session.editor().settings = {.tool = TerrainEditor::Tool::Elevation, .brushSize = 3, .elevationStep = 20};
    ann.press({80, 80});
    for (int step = 1; step <= 60; ++step) {
        ann.move({80.0 + 4 * step, 80});
        scenario.run(0.1);
    }
    // The brush left cell 10,10 behind five seconds ago, and is still down.
    ASSERT_GT(ann.cell(10, 10).elevation, 0);
    EXPECT_EQ(bob.cell(10, 10).elevation, ann.cell(10, 10).elevation);
    EXPECT_EQ(bob.cell(10, 10).type, ann.cell(10, 10).type);

    ann.lift({320, 80});
    scenario.run(1);
    EXPECT_TRUE(haveTheSameGround(ann, bob));
    EXPECT_TRUE(std::ranges::equal(ann.map.grid().cells(), bob.map.grid().cells(), [](const auto& a, const auto& b) {
        return std::tie(a.impassableTerrainType, a.grayValue) == std::tie(b.impassableTerrainType, b.grayValue);
    }));
}

// At top speed a brush held on a hill changes its cells with every frame. Every screen, the commander's too, takes
// them as the room brings them back, so another screen's cells trail the commander's by no more than the difference
// of their lines, whichever of the two is the slower. Sampled every third frame, as the game's measure does.
TEST_F(EditorTest, ABrushHeldAtTopSpeedDiffersOnNoOtherScreenForLong) {
    SliderParam& speed = *ann.panels.panelMainMenu()->gameSpeedSlider();
    speed.setValue(speed.maximum());
    ann.session.editor().settings = {.tool = TerrainEditor::Tool::Elevation, .brushSize = 4, .elevationStep = 1};
    const QPointF hill = QPointF(40, 40) * kBlitSize;
    for (const auto& [annsDelay, bobsDelay] : {std::pair{0.02, 0.1}, {0.1, 0.02}, {0.05, 0.05}}) {
        SCOPED_TRACE(testing::Message() << annsDelay << " " << bobsDelay);
        ann.line().delaySeconds = annsDelay;
        bob.line().delaySeconds = bobsDelay;
        scenario.run(1);
        const double before = ann.cell(40, 40).elevation;
        ann.press(hill);
        int samplesInARow = 0;
        int most = 0;
        for (int frame = 1; frame <= 300; ++frame) {
            ann.move(hill + QPointF(frame % 2 * kBlitSize, 0));
            scenario.run(Clock::kFrameSeconds);
            if (frame % 3 == 0) {
                samplesInARow = bob.cell(40, 40).elevation != ann.cell(40, 40).elevation ? samplesInARow + 1 : 0;
                most = std::max(most, samplesInARow);
            }
        }
        ann.lift(hill);
        scenario.run(1);
        EXPECT_GT(ann.cell(40, 40).elevation, before + 200);
        EXPECT_EQ(bob.cell(40, 40).elevation, ann.cell(40, 40).elevation);
        EXPECT_LE(most, 1);
    }
}

// The commander's cells take a dab only as the room brings it back, as everyone's do, but its screen shows the dab at
// once, as its cells will hold it.
TEST_F(EditorTest, TheCommanderSeesItsDabAtOnceThoughItsCellsWaitForTheRoom) {
    ann.line().delaySeconds = 0.3;
    const QImage before = ann.map.tiles().tiles()[0].bd.copy();
    dab(ann, PanelMapEditor::BrushBar, {5, 5}, "Sand");
    EXPECT_EQ(ann.cell(5, 5).type, TREE);
    const QImage shown = ann.map.tiles().tiles()[0].bd.copy();
    EXPECT_NE(shown, before);

    scenario.run(1);
    EXPECT_EQ(ann.cell(5, 5).type, SAND);
    EXPECT_EQ(ann.map.tiles().tiles()[0].bd, shown);
    ann.map.painter().refreshTerrain();
    EXPECT_EQ(ann.map.tiles().tiles()[0].bd, shown);
}

// Bob's crew cuts a cell just before Ann's building reaches him there. Nothing cuts a building, so Ann, who had the
// building first, refuses his cut when it comes, and he must not keep it: the cell stood cut on his screen alone until
// the next reset. One cut beside a fire stands again scorched, as Ann's is.
// Ann's line is slow, so that each stroke is still on its way back to her when the next begins. What her screen shows
// of her strokes is what it shows once they have come back, and at every frame in between. Each stroke raises the
// ground past the highest point of the map, which shades every cell that it has reached anew.
TEST_F(EditorTest, TheCommanderSeesItsStrokesAsTheyWillBeUntilTheyComeBack) {
    const auto picture = [](Member& member) {
        std::vector<QImage> tiles;
        for (const TextureTile& tile : member.map.tiles().tiles())
            tiles.push_back(tile.bd.copy());
        return tiles;
    };
    const auto drawRidge = [&](QPoint from, int cells) {
        ann.press(from * kBlitSize);
        for (int frame = 1; frame <= cells * 4; ++frame) {
            ann.move(from * kBlitSize + QPointF(frame * kBlitSize / 4.0, 0));
            scenario.run(Clock::kFrameSeconds);
        }
        ann.lift(from * kBlitSize + QPointF(cells * kBlitSize, 0));
    };
    const std::vector<std::function<void()>> strokes = {
        [&] {
            drawRidge({10, 20}, 20);
        },
        [&] {
            ann.drag(QPointF(20, 50) * kBlitSize, QPointF(20, 50) * kBlitSize);
            ann.session.editor().settings.elevationStep = 80;
            drawRidge({40, 52}, 8);
        },
    };
    ann.line().delaySeconds = 0.4;
    for (std::size_t stroke = 0; stroke < strokes.size(); ++stroke) {
        SCOPED_TRACE(stroke);
        ann.session.editor().settings = {.tool = TerrainEditor::Tool::Elevation, .brushSize = 4, .elevationStep = 40};
        strokes[stroke]();
        const std::vector<QImage> shown = picture(ann);
        int framesApart = 0;
        for (int frame = 0; frame < 60; ++frame) {
            scenario.run(Clock::kFrameSeconds);
            framesApart += picture(ann) != shown;
        }
        EXPECT_EQ(framesApart, 0);
    }
}

// Whatever draws a cell again while the stroke over it is on its way, be it fire, water or a change of the map's
// options, draws it with the stroke: cells that have come back but wait for the rest to be shaded, and those yet to.
TEST_F(EditorTest, ACellDrawnAgainUnderAStrokeOnItsWayKeepsTheStrokesLook) {
    ann.line().delaySeconds = 0.4;
    ann.session.editor().settings = {.tool = TerrainEditor::Tool::Elevation, .brushSize = 4, .elevationStep = 40};
    ann.press(QPointF(10, 20) * kBlitSize);
    for (int frame = 1; frame <= 90; ++frame) {
        ann.move(QPointF(10 + frame / 4.0, 20) * kBlitSize);
        scenario.run(Clock::kFrameSeconds);
    }
    ASSERT_GT(ann.cell(12, 20).elevation, 0) << "the first piece has come back";
    ASSERT_TRUE(ann.map.sync().isAhead(ann.cell(32, 20)));
    const QImage shown = ann.map.tiles().tiles()[0].bd.copy();
    PanelMainMenu& menu = *ann.panels.panelMainMenu();
    menu.setShowImpassableTerrain(!menu.showImpassableTerrain());
    menu.setShowImpassableTerrain(!menu.showImpassableTerrain());
    EXPECT_EQ(ann.map.tiles().tiles()[0].bd, shown);
    ann.lift(QPointF(32, 20) * kBlitSize);
}

TEST_F(EditorTest, ACellCutJustBeforeABuildingCameIsCutOnNoScreen) {
    bob.line().delaySeconds = 0.2;
    for (Member* member : {&ann, &bob}) {
        member->map.fire().setState(member->cell(31, 21), TerrainState::DEAD);
        member->map.fire().setState(member->cell(30, 20), TerrainState::BURNT);
    }
    for (const QPoint at : {QPoint(10, 20), QPoint(30, 20)}) {
        dab(ann, PanelMapEditor::BrushBar, at, "Building");
        TerrainCell& cell = bob.cell(at.x(), at.y());
        ASSERT_TRUE(bob.map.fire().cutTree(cell));
        bob.map.changedCells().newTreesThatAreUpdated.add(cell);
    }
    scenario.run(5);
    for (const QPoint at : {QPoint(10, 20), QPoint(30, 20)}) {
        EXPECT_EQ(ann.cell(at.x(), at.y()).type, BUILDING);
        EXPECT_EQ(bob.cell(at.x(), at.y()).type, BUILDING);
        EXPECT_EQ(bob.cell(at.x(), at.y()).state, ann.cell(at.x(), at.y()).state) << at.x();
    }
    EXPECT_EQ(ann.cell(30, 20).state, TerrainState::BURNT);
}

// Bob's cells take each piece of Ann's stroke as it comes, and his fires and units go by them at once; so his screen
// shows each piece as it comes, as Ann's shows the stroke, and as his own shows it once her finger lifts.
TEST(StrokePictureTest, AnotherScreenShowsEachPieceOfAStrokeAsItComes) {
    Scenario scenario{flatGrid(60, 60)};
    Member& ann = scenario.join("Ann");
    Member& bob = scenario.join("Bob");
    const auto picture = [](Member& member) { return member.map.tiles().tiles()[0].bd.copy(); };
    ann.session.editor().settings = {.tool = TerrainEditor::Tool::Elevation, .brushSize = 4, .elevationStep = 40};
    ann.press(QPointF(10, 20) * kBlitSize);
    for (int frame = 1; frame <= 60; ++frame) {
        ann.move(QPointF(10 + frame / 4.0, 20) * kBlitSize);
        scenario.run(Clock::kFrameSeconds);
    }
    // The finger rests, and the next piece tells of the last dabs.
    scenario.run(1.5);
    const QImage shown = picture(ann);
    EXPECT_EQ(picture(bob), shown);

    ann.lift(QPointF(25, 20) * kBlitSize);
    scenario.run(1);
    EXPECT_EQ(picture(bob), shown);
    EXPECT_EQ(picture(ann), shown);
}

TEST_F(EditorTest, AFillStillOnItsWayDoesNotWipeOutALaterStroke) {
    dab(ann, PanelMapEditor::FillBar, {0, 0}, "Grass");
    dab(ann, PanelMapEditor::BrushBar, {75, 75}, "Road");
    scenario.run(3);
    EXPECT_EQ(bob.cell(75, 75).type, ROAD);
    EXPECT_TRUE(haveTheSameGround(ann, bob));
}

TEST_F(EditorTest, EditsOutlastTheirCommanderAndHeightsOutlastAReset) {
    ann.panels.panelMapEditor()->setElevationStep(-50);
    dab(ann, PanelMapEditor::ElevationBar, {20, 20});
    scenario.run(1);
    resetBy(ann);
    EXPECT_EQ(bob.cell(20, 20).layerID, -1);

    scenario.run(5);
    dab(ann, PanelMapEditor::BrushBar, {50, 50}, "Sand");
    scenario.run(1);
    scenario.quit(ann);
    scenario.run(1);
    Member& cat = scenario.join("Cat");
    EXPECT_EQ(cat.cell(50, 50).type, SAND);
    EXPECT_TRUE(haveTheSameGround(bob, cat));
}

// A stroke that the room relays after its reset and before the commander's word that it has reset too is dropped on
// every screen. Heights outlast a reset, so the commander's screen, which raised the ground as it drew, lowers it
// again; a stroke that the room relayed first stays raised everywhere.
TEST(EditorResetTest, TheCommandersHeightsAgreeWithEveryonesWhicheverTheRoomRelaysFirst) {
    for (const bool isStrokeFirst : {true, false}) {
        SCOPED_TRACE(isStrokeFirst);
        Scenario scenario{flatGrid(40, 40)};
        Member& ann = scenario.join("Ann");
        Member& bob = scenario.join("Bob");
        Member& cat = scenario.join("Cat");
        ann.line().delaySeconds = 0.4;
        bob.line().delaySeconds = 0.05;
        ann.session.editor().settings = {.tool = TerrainEditor::Tool::Elevation, .brushSize = 4, .elevationStep = 150};
        // Ann resets when she hears Bob's vote, 0.45 s after he casts it, and the room has her word 0.4 s later.
        ann.panels.hud()->press(Hud::ResetButton);
        require(
            scenario.runUntil(
                [&] { return bob.panels.resetVotePanel()->isShown() && cat.panels.resetVotePanel()->isShown(); }, 5),
            "no vote panel");
        cat.panels.resetVotePanel()->answer(true);
        scenario.run(0.5);
        bob.panels.resetVotePanel()->answer(true);
        scenario.run(isStrokeFirst ? 0.35 : 0.55);
        ann.drag({160, 160}, {240, 160});
        scenario.run(3);

        ASSERT_TRUE(ann.room.isGameMaster());
        EXPECT_EQ(bob.cell(25, 20).elevation > 0, isStrokeFirst);
        for (Member* member : {&bob, &cat}) {
            EXPECT_EQ(std::ranges::count_if(ann.map.grid().cells(),
                                            [&](const TerrainCell& cell) {
                                                const TerrainCell& theirs = *member->map.grid().cell(cell.i, cell.j);
                                                return std::tie(cell.elevation, cell.layerID, cell.grayValue) !=
                                                       std::tie(theirs.elevation, theirs.layerID, theirs.grayValue);
                                            }),
                      0)
                << member->room.playerName().toStdString();
        }
    }
}

TEST_F(EditorTest, WhatArrivedOfAStrokeIsDrawnWhenItsCommanderLeaves) {
    dab(ann, PanelMapEditor::FillBar, {0, 0}, "Sand");
    scenario.run(0.3);
    scenario.quit(ann);
    scenario.run(1);
    ASSERT_EQ(bob.cell(0, 0).type, SAND);
    ASSERT_EQ(bob.cell(79, 79).type, TREE);

    const QImage shown = bob.map.tiles().tiles()[0].bd.copy();
    bob.map.painter().refreshTerrain();
    EXPECT_EQ(bob.map.tiles().tiles()[0].bd, shown);
}

TEST_F(EditorTest, TheReadoutNamesTheCellUnderAStrokeUntilTheEditorCloses) {
    PanelMapEditor& editor = *ann.panels.panelMapEditor();
    dab(ann, PanelMapEditor::BrushBar, {9, 9}, "Gravel");
    EXPECT_EQ(editor.brushSize(), 2);
    EXPECT_TRUE(editor.showsReadout());
    EXPECT_EQ(editor.readout(), "Type: Gravel\nElevation: 0");

    editor.hide();
    ann.drag({400, 400}, {400, 400});
    EXPECT_FALSE(editor.showsReadout());
    EXPECT_EQ(ann.cell(50, 50).type, TREE);
}

TEST_F(EditorTest, TheEditorsPanelPutsAwayTheMainMenuHoweverItComesUp) {
    PanelMapEditor& editor = *ann.panels.panelMapEditor();
    dab(ann, PanelMapEditor::BrushBar, {9, 9});
    ann.panels.hud()->press(Hud::MainMenuButton);
    ASSERT_TRUE(ann.panels.panelMainMenu()->isShown());
    editor.show();
    EXPECT_EQ(editor.page(), PanelMapEditor::Tools);
    EXPECT_FALSE(ann.panels.panelMainMenu()->isShown());
}

TEST_F(EditorTest, OnlyAnAccountSavesAndOnlyUnderAName) {
    EXPECT_FALSE(bob.panels.panelMapEditor()->canSave());
    PanelMapEditor& editor = *ann.panels.panelMapEditor();
    dab(ann, PanelMapEditor::BrushBar, {9, 9}, "Marsh");
    EXPECT_EQ(editor.property("mapName"), "Proving Ground");
    editor.setProperty("mapName", "");
    editor.save();
    EXPECT_EQ(ann.notices.status(), "");

    editor.setProperty("mapName", "Fen");
    editor.save();
    EXPECT_EQ(editor.saveLabel(), "saving..");
    resetBy(ann);
    ann.dialogs.answer(std::nullopt);
    ASSERT_TRUE(editor.canSave()) << "a reset must not leave the button disabled";

    editor.save();
    EXPECT_EQ(ann.notices.status(), "Preparing data to save..");
    EXPECT_FALSE(editor.canSave());
    scenario.run(0.2);
    EXPECT_EQ(ann.dialogs.proposal, "Fen.txt");
    EXPECT_TRUE(editor.canSave() && ann.notices.status().isEmpty());
    ann.dialogs.answer(folder.filePath("Fen.txt"));
    QFile file(folder.filePath("Fen.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), writeGisText(ann.map.grid()));
}

TEST_F(EditorTest, AnyPlayersScreenshotShowsTheEditedMap) {
    dab(ann, PanelMapEditor::BrushBar, {20, 60}, "Deep Water");
    scenario.run(1.5);
    bob.panels.hud()->press(Hud::MainMenuButton);
    bob.panels.panelMainMenu()->takeScreenshot();
    EXPECT_FALSE(bob.panels.panelMainMenu()->isShown());
    EXPECT_TRUE(bob.notices.status().startsWith("Creating jpg of map: Proving Ground\n"));
    scenario.run(0.2);
    EXPECT_EQ(bob.notices.status(), "");
    EXPECT_EQ(bob.dialogs.proposal, "ProvingGround.jpg");

    bob.dialogs.answer(folder.filePath("map.jpg"));
    const QImage picture(folder.filePath("map.jpg"));
    ASSERT_EQ(picture.size(), QSize(640, 640));
    const auto isBlue = [&](int x, int y) { return qBlue(picture.pixel(x, y)) > qGreen(picture.pixel(x, y)); };
    EXPECT_TRUE(isBlue(160, 480));
    EXPECT_FALSE(isBlue(480, 160));
}

// The largest new map, filled at one touch: the cells go out in paced chunks that the server lets through.
TEST(WholeMapFillTest, ReachesEverybodyWithoutTrippingTheServer) {
    Scenario scenario{flatGrid(1000, 1000)};
    Member& ann = scenario.join("Ann");
    Member& bob = scenario.join("Bob");
    ann.session.editor().settings = {.tool = TerrainEditor::Tool::Fill, .type = GRASS};
    ann.drag({4000, 4000}, {4000, 4000});

    scenario.run(205);
    for (Member* member : {&ann, &bob})
        EXPECT_EQ(std::ranges::count(member->map.grid().cells(), GRASS, &TerrainCell::type), 1'000'000);
    EXPECT_TRUE(ann.room.connection() && bob.room.connection());
    EXPECT_EQ(bob.room.roster().totalNumPlayers(), 2);
}

} // namespace
} // namespace outland::test
