/*
 * Times single game frames on a map where another player's units circle on patches of their own
 * while long lines of fire burn between them. Patches and fires share one spacing, so they do not
 * overlap at the start. After the last frame it checks that units and fire were still active,
 * since the times would otherwise stand for an idler game.
 */
#include "support/TestMap.h"
#include "units/Unit.h"
#include "units/UnitRegistry.h"

#include <benchmark/benchmark.h>

namespace outland {
namespace {

using enum UnitType;

constexpr int kSideCells = 1000;
constexpr int kUnitCount = 450;
// The last centre in a row is at 21 * 45 + 20 = 965 and the last row's at 20 * 45 + 20 = 920, so
// patches reaching 14 cells further still fit into 1000.
constexpr int kUnitsPerRow = 22;
constexpr int kSpacingCells = 45;
constexpr int kFireRows = 20;
constexpr int kFrames = 900; // No unit comes to the end of its path in this time.

constexpr UnitType kTypes[] = {CUT_TEAM,    HOSE_TEAM,        HOTSHOTS,           SMOKEJUMPER,      BULLDOZER,  ENGINE,
                               BRUSH_TRUCK, LOSCHPANZER,      FIRE_BOAT,          CIVILIAN,         HELICOPTER, BOMBER,
                               MARTIN_MARS, RETARDANT_BOMBER, P3RETARDANT_BOMBER, SMOKEJUMPER_PLANE};

/// Another player's unit, going round and round on a patch of ground that suits it.
void addCirclingUnit(test::TestMap& game, int index) {
    const UnitType type = kTypes[index % std::ssize(kTypes)];
    const QPoint centre = QPoint(index % kUnitsPerRow, index / kUnitsPerRow) * kSpacingCells + QPoint(20, 20);
    game.map.grid().forEachAround(centre, -14, 14, [type](TerrainCell& cell) {
        cell.type = type == FIRE_BOAT ? TerrainType::WATER_DEEP : TerrainType::GRAVEL;
    });
    UnitUpdate update{.userID = "2", .id = QString::number(index), .type = type, .speed = 1};
    // A quarter of a radian for each point makes about 25 points a lap, some 20 units apart on a
    // circle of radius 80.
    for (int point = 0; point < Unit::kGroundDots; ++point)
        update.points.push_back(centre * kBlitSize + QPointF(std::cos(point / 4.0), std::sin(point / 4.0)) * 80);
    update.x = update.points.front().x();
    update.y = update.points.front().y();
    update.bucketScaleX = 1;
    if (type == SMOKEJUMPER)
        update.state = UnitState::CUT;
    game.room.deliver(update, update.userID);
}

/// One game frame on the commander's client, which also spreads the fire and sends it.
void stepGame(benchmark::State& state) {
    test::TestMap game(kSideCells, kSideCells);
    game.room.goOnline("1", "1");
    const UnitRegistry units(game.context, game.map);
    for (int index = 0; index < kUnitCount; ++index)
        addCirclingUnit(game, index);
    for (int row = 0; row < kFireRows; ++row) {
        // The first line, at 42, runs between the patches that end at 20 + 14 = 34 and those that
        // begin at 65 - 14 = 51.
        for (int i = 0; i < kSideCells; ++i)
            game.ignite(i, row * kSpacingCells + 42, game.random.uniform(10, 15));
    }

    for (auto _ : state) {
        game.clock.advance(Clock::kFrameSeconds);
        game.room.sent.clear();
    }

    const auto isMoving = [](const Unit* unit) { return unit->route().progress() > 0; };
    if (std::ranges::count_if(units.unitList(), isMoving) != kUnitCount)
        state.SkipWithError("not every unit kept moving");
    if (game.count(TerrainState::FIRE) < kFireRows * kSideCells)
        state.SkipWithError("the fire died down");
}

// The count is fixed because the library would otherwise choose its own and could run past the
// ends of the paths.
BENCHMARK(stepGame)->Name("game/step")->Iterations(kFrames)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace outland
