/*
 * Draws maps in a window and compares screenshots with each other and with the state of the game,
 * for fire, units, zoom, export and touch. MapInWindow sets up an offline room, loads a made-up
 * valley and steps the clock until the scene is shown. Tests then act by mouse, wheel or finger
 * and let time pass through the driver. At full size a cell of the valley covers 8 px, so x = 304
 * is column 38, and window points equal map points while the camera rests at the origin.
 */
#include "support/TestGame.h"
#include "support/TestMap.h"
#include "units/Unit.h"
#include "window/WindowDriver.h"

#include <QTest>

#include <gtest/gtest.h>

namespace outland::test {
namespace {

// The west bank winds between this column and 8 columns further east.
constexpr int kRiverColumn = 100;
// The road covers this row and the next, because rows are compared in pairs.
constexpr int kRoadRow = 62;

/// 160 x 90 cells, which fill the window at full size: woods that rise to the east, a road, a river, and meadows
/// beyond.
StoredGrid riverValley() {
    StoredGrid grid = flatGrid(160, 90);
    for (int i = 0; i < 160; ++i) {
        for (int j = 0; j < 90; ++j) {
            StoredCell& cell = grid.columns[std::size_t(i)][std::size_t(j)];
            // Counts columns eastward from the west bank. In row 0 the sine is 0 and bank = i -
            // 104, so water covers columns 104 to 127, shallow at 104 to 106 and 125 to 127.
            const double bank = i - kRiverColumn - 4 * (1 + std::sin(j / 9.0));
            const double patch = std::sin(i / 11.0 + std::sin(j / 7.0)) + std::cos(j / 10.0);
            cell.elevation = 420 * std::exp(-(std::pow((i - 72) / 26.0, 2) + std::pow((j - 42.5) / 30.0, 2)));
            cell.stateID = (i * 7 + j * j) % 3;
            // The order decides: water is settled first, the road is tested west of the river and
            // so ends at its bank, and a positive `bank` after that means the far side, which is
            // all grass. A cell that no branch takes keeps its type from flatGrid().
            if (bank >= 0 && bank < 24)
                cell.type = bank < 3 || bank >= 21 ? TerrainType::WATER_SHALLOW : TerrainType::WATER_DEEP;
            else if (bank < 0 && j / 2 == kRoadRow / 2)
                cell.type = TerrainType::ROAD;
            else if (bank > 0 || patch > 0.9)
                cell.type = TerrainType::GRASS;
            else if (patch > 0.3)
                cell.type = TerrainType::BUSH;
        }
    }
    return grid;
}

QColor meanColour(const QImage& picture, const QRect& area) {
    return picture.copy(area).scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixelColor(0, 0);
}

int difference(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

/// Whether two pictures differ plainly around a point.
bool differAt(const QImage& a, const QImage& b, QPointF point) {
    const QRect area(point.toPoint() - QPoint(4, 4), QSize(8, 8));
    return difference(meanColour(a, area), meanColour(b, area)) > 30;
}

class MapInWindow : public testing::Test, public TestGame {
protected:
    explicit MapInWindow(OsType osType = OsType::Desktop) : TestGame(osType) {
        game.session().room().membership() = {.playerName = "Ranger", .isOfflineMode = true, .maxUnits = 100};
        load(riverValley());
    }

    void load(StoredGrid grid) {
        map.mapDataLoaded(std::move(grid));
        while (!game.mapScene()->isShown())
            clock.advance(Clock::kFrameSeconds);
    }

    Unit& add(UnitType type, QPointF at) {
        // The unit is added by a message through the room and is expected in the list 0.1 seconds
        // later. The count of units so far serves as its id. It still has to be placed by a drag.
        game.session().room().sendDataToServer(AddUnit{.playerName = "Ranger",
                                                       .xPlacement = at.x(),
                                                       .yPlacement = at.y(),
                                                       .type = type,
                                                       .unitID = QString::number(units.unitList().size())});
        driver.advance(0.1);
        return *units.unitList().back();
    }

    /// The columns and rows that hold every cell which burns or has burnt.
    QRect burntArea() const {
        // right() of a QRect is the last column inside it, so a single cell in column 38 gives 38
        // for both left() and right(). With nothing burnt the result is a null rectangle.
        QRect area;
        for (const TerrainCell& cell : map.grid().cells()) {
            if (cell.state == TerrainState::FIRE || cell.state == TerrainState::DEAD)
                area |= QRect(cell.position(), QSize(1, 1));
        }
        return area;
    }

    Map& map = game.session().map();
    Camera& camera = map.camera();
    UnitRegistry& units = game.session().units();
    WindowDriver driver{game};
};

TEST_F(MapInWindow, AFireLitByDraggingRunsDownwindAndStopsAtTheRiver) {
    const QImage before = driver.screenshot("map-unburnt");
    driver.click("windArrow");
    ASSERT_TRUE(driver.waitUntil([&] { return driver.rectOf("windArrow").x() == 640 - 80; }));
    driver.screenshot("map-wind");
    EXPECT_TRUE(driver.shows("Base Fire Spread: 30%"));
    driver.drag({640, 360}, {960, 360});
    EXPECT_TRUE(driver.shows("74km/h"));

    game.session().lifecycle().showRole();
    driver.click("fireButton");
    driver.drag({300, 300}, {310, 420});
    driver.advance(100);
    driver.screenshot("map-fire-running");
    map.fire().countTreesOnFire();
    EXPECT_TRUE(driver.shows(QString("%1 trees on fire").arg(map.fire().treesOnFire().size())));
    // The line was drawn from x = 300 to 310, which is columns 37 and 38. The fire must have
    // spread more than twice as far east of it as west.
    EXPECT_GT(burntArea().right() - 38, 2 * (38 - burntArea().left()));

    camera.setZoomPercent(400);
    driver.screenshot("map-fire-close");
    // Back at full size, so that points in the next screenshot show the same places as in
    // `before`.
    camera.setZoomPercent(100);
    driver.advance(200);
    const QImage after = driver.screenshot("map-fire-at-river");
    // The west bank lies between columns 100 and 108, depending on the row, so the fire has to
    // reach at least column 99 and stay below 108.
    EXPECT_GE(burntArea().right(), kRiverColumn - 1);
    EXPECT_LT(burntArea().right(), kRiverColumn + 8);
    const QRect hillside(400, 320, 80, 80);
    EXPECT_LT(meanColour(after, hillside).green(), meanColour(before, hillside).green() - 15);
    EXPECT_FALSE(differAt(before, after, {1240, 690}));
}

TEST_F(MapInWindow, AUnitIsPlacedAndSteeredByMouseAndCalledBackFromOutOfSight) {
    const QImage empty = driver.screenshot("map-unburnt");
    const Unit& team = add(UnitType::CUT_TEAM, {200, 200});
    driver.screenshot("unit-placing");
    EXPECT_TRUE(driver.shows("speechBubble"));
    driver.drag({200, 200}, {300, 500});
    ASSERT_TRUE(team.isPlaced());

    driver.drag({300, 500}, {420, 500});
    const QImage walking = driver.screenshot("unit-walking");
    EXPECT_TRUE(differAt(empty, walking, team.position()));
    EXPECT_TRUE(differAt(empty, walking, team.dots().back()));
    // An unmoved camera shows that the drags went to the unit and did not pan the map.
    EXPECT_EQ(camera.position(), QPointF(0, 0));
    driver.advance(300);
    EXPECT_EQ(team.position(), QPointF(420, 500));

    camera.setZoomPercent(400);
    driver.advance(8);
    driver.screenshot("unit-out-of-sight");
    driver.click("edgeBubble");
    driver.advance(1.2);
    EXPECT_EQ(camera.viewport().center(), team.position());
    EXPECT_FALSE(driver.shows("edgeBubble"));
}

TEST_F(MapInWindow, EveryAircraftIsBoughtPlacedAndFlownByMouse) {
    struct Flight {
        const char* icon;
        UnitType type;
        double toX; ///< The water tankers' paths end on the river.
    };
    // Later checks index this table: 0 is the helicopter, 1 the bomber, 3 the retardant bomber and
    // 5 the smokejumper. Column 115 (920 / 8) is river in the rows where the two water tankers
    // fly.
    constexpr Flight kFlights[] = {
        {"iconHelicopter", UnitType::HELICOPTER, 700},
        {"iconBomber", UnitType::BOMBER, 920},
        {"iconMartinMars", UnitType::MARTIN_MARS, 920},
        {"iconRetardantBomber", UnitType::RETARDANT_BOMBER, 700},
        {"iconP3RetardantBomber", UnitType::P3RETARDANT_BOMBER, 700},
        {"iconSmokejumper", UnitType::SMOKEJUMPER, 700},
    };
    game.session().room().membership().maxUnits = 200;
    game.session().lifecycle().showRole();
    const QImage empty = driver.screenshot("map-unburnt");
    std::vector<const Unit*> aircraft;
    double y = 0;
    for (const Flight& flight : kFlights) {
        SCOPED_TRACE(flight.icon);
        driver.click("addUnitButton");
        const QPointF menu = driver.rectOf("panelAddUnits").center();
        for (int notch = 0; notch < 30 && driver.rectOf(flight.icon).bottom() > driver.rectOf("panelAddUnits").bottom();
             ++notch)
            driver.turnWheel(menu, -1);
        driver.click(flight.icon);
        const Unit& unit = *units.unitList().back();
        ASSERT_TRUE(unit.traits().isAirUnit);
        // `y` grows inside the call, so the aircraft fly in lanes at 100, 200 and so on up to 600,
        // and the next drag reuses the same lane.
        driver.drag(unit.position(), {150, y += 100});
        ASSERT_TRUE(unit.isPlaced());
        driver.drag(unit.position(), {flight.toX, y});
        aircraft.push_back(&unit);
    }

    driver.advance(3);
    const QImage flying = driver.screenshot("aircraft-flying");
    for (const Unit* unit : aircraft) {
        SCOPED_TRACE(int(unit->type()));
        EXPECT_GT(unit->position().x(), 180);
        EXPECT_TRUE(differAt(empty, flying, unit->position()));
    }

    ASSERT_TRUE(driver.waitUntil([&] { return aircraft[1]->state() == UnitState::WATER_PUMP; }));
    driver.screenshot("aircraft-at-the-pump-zone");
    EXPECT_TRUE(aircraft[1]->look().pumpZone);
    EXPECT_EQ(aircraft[0]->position(), QPointF(700, 100)) << "the helicopter hovers at its path's end";
    EXPECT_GT(aircraft[3]->position().x(), 700) << "a fixed wing flies on";
    EXPECT_EQ(aircraft[5]->passenger(), nullptr) << "the jumper has jumped";
}

TEST_F(MapInWindow, ABubbleLeavesWithTheMap) {
    add(UnitType::ENGINE, {200, 200});
    ASSERT_TRUE(driver.waitFor("speechBubble"));
    map.clear();
    EXPECT_FALSE(driver.shows("speechBubble"));
}

TEST_F(MapInWindow, TheWheelZoomsAboutThePointer) {
    const QPointF pointer(200, 100);
    QTest::mouseMove(&driver.window(), {10, 10});
    QTest::mouseMove(&driver.window(), pointer.toPoint());
    // An angle of 120 is one notch of a common wheel, and it adds 5 percent here.
    QWheelEvent wheel(pointer, pointer, {}, {0, 120}, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&driver.window(), &wheel);
    EXPECT_DOUBLE_EQ(camera.zoomPercent(), 105);
    // At full size this map point equalled its window point. It must still do so after the zoom,
    // or the map would have slid away under the pointer.
    EXPECT_EQ(camera.toMap(pointer), pointer);
}

TEST_F(MapInWindow, TheExportedPictureShowsWhatTheWindowShows) {
    map.input().setFireSelected(true);
    driver.drag({300, 300}, {310, 420});
    add(UnitType::BULLDOZER, {500, 200});
    driver.drag({500, 200}, {500, 500});
    driver.advance(20);
    map.tiles().blitTerrainArea();
    const QImage window = driver.screenshot("map-export-original");
    const QImage picture = game.mapScene()->picture({1280, 720});
    const QImage half = game.mapScene()->picture({640, 360});
    EXPECT_FALSE(differAt(window.scaled(half.size()), half, {470, 200}));
    // The points lie on the lit line, the bulldozer, the river and the meadow beyond it.
    for (const QPoint at : {QPoint(304, 360), QPoint(500, 500), QPoint(900, 600), QPoint(1024, 400)}) {
        const QRect area(at - QPoint(12, 12), QSize(24, 24));
        EXPECT_LT(difference(meanColour(window, area), meanColour(picture, area)), 24) << at.x();
    }
}

TEST_F(MapInWindow, ANewMapReplacesTheOldAndIsSmoothFromAfar) {
    const QImage valley = driver.screenshot("map-unburnt");
    load(flatGrid(1220, 130));
    const QImage forest = driver.screenshot("map-far");
    EXPECT_TRUE(differAt(valley, forest, {920, 360}));
    // Every 7 px a 2 x 2 sample is held against the mean of a 64 x 64 patch, so seams or a coarse
    // grain would stand out.
    for (int x = 100; x < 1200; x += 7)
        EXPECT_LT(difference(meanColour(forest, {x, 350, 2, 2}), meanColour(forest, {100, 330, 64, 64})), 12) << x;

    map.clear();
    EXPECT_EQ(driver.screenshot("map-none").pixelColor(640, 360), driver.window().color());
    EXPECT_FALSE(driver.shows("windArrow"));
}

class MapOnAPhone : public MapInWindow {
protected:
    MapOnAPhone() : MapInWindow(OsType::Android) {}

    // A sequence sends its points when it is destroyed, at the end of the statement. Points
    // chained in one statement therefore arrive in one event, as the two fingers of the pinch do.
    QTest::QTouchEventSequence touch() { return QTest::touchEvent(&driver.window(), screen.get()); }

    void slide(QPoint from, QPoint to) {
        constexpr int kSteps = 8;
        for (int step = 1; step <= kSteps; ++step) {
            // Dividing a QPoint rounds to whole pixels, and the last step is exactly `to`. From
            // (200, 200) to (300, 500), step 4 gives (250, 350).
            touch().move(0, from + (to - from) * step / kSteps);
            driver.advance(0.05);
        }
    }

    std::unique_ptr<QPointingDevice> screen{QTest::createTouchDevice()};
};

TEST_F(MapOnAPhone, FingersSteerAUnitUnderTheMagnifierAndPinchTheMap) {
    const Unit& team = add(UnitType::HOSE_TEAM, {200, 200});
    touch().press(0, {200, 200});
    slide({200, 200}, {300, 500});
    touch().release(0, {300, 500});
    driver.advance(0.1);
    ASSERT_TRUE(team.isPlaced());

    const QImage plain = driver.screenshot("phone-placed");
    touch().press(0, {300, 500});
    slide({300, 500}, {600, 560});
    // This spot lies on the magnifier's upper edge, 1 px down, while the finger is still held.
    // After the release it must look as it did in `plain`.
    const QPointF border = map.magnifier().frame().topLeft() + QPointF(100, 1);
    EXPECT_EQ(driver.screenshot("phone-magnifier").pixelColor(border.toPoint()), QColor(Qt::black));
    touch().release(0, {600, 560});
    driver.advance(120);
    EXPECT_EQ(team.position(), QPointF(600, 560));
    EXPECT_FALSE(differAt(plain, driver.screenshot("phone-arrived"), border));

    touch().press(0, {700, 200}).press(1, {800, 200});
    touch().move(0, {650, 200}).move(1, {850, 200});
    driver.advance(0.1);
    // The fingers go from 100 to 200 px apart, which doubles the scale. Their middle stays at x =
    // 750, so map x 800 lands at 750 + 50 * 2 = 850, still under the second finger.
    EXPECT_DOUBLE_EQ(camera.scale(), 2);
    EXPECT_EQ(camera.toStage({800, 200}), QPointF(850, 200));
    touch().release(0, {650, 200}).release(1, {850, 200});
}

} // namespace
} // namespace outland::test
