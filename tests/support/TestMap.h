#pragma once

#include "core/Assets.h"
#include "maps/Map.h"
#include "support/TestContext.h"

#include <initializer_list>
#include <string_view>

namespace outland::test {

/// Level ground of one type.
inline StoredGrid flatGrid(int columns, int rows, TerrainType type = TerrainType::TREE) {
    const std::vector column(static_cast<std::size_t>(rows), StoredCell{.type = type, .bgID = 0});
    return {.columns = std::vector(static_cast<std::size_t>(columns), column)};
}

inline void paint(StoredGrid& grid, QRect cells, TerrainType type) {
    for (int i = cells.left(); i <= cells.right(); ++i) {
        for (int j = cells.top(); j <= cells.bottom(); ++j)
            grid.columns.at(i).at(j).type = type;
    }
}

/// Level ground as it is drawn, one text for each row:
/// T tree, b bush, " grass, m marsh, H building, : gravel, l lawn, = road, . sand, ~ shallow and W deep water,
/// ^ cliff, c chaparral.
inline StoredGrid sketchedGrid(std::initializer_list<std::string_view> rows) {
    constexpr std::string_view kLettersByCode = "Tb\"mH:l=.~W^c";
    StoredGrid grid;
    grid.columns.resize(rows.begin()->size());
    for (const std::string_view row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i)
            grid.columns.at(i).push_back({.type = static_cast<TerrainType>(kLettersByCode.find(row[i])), .bgID = 0});
    }
    return grid;
}

/// Burning, or caught fire on the commander's screen, where it burns once its broadcast has come back.
inline bool hasCaught(const TerrainCell& cell) {
    return isOnFire(cell) || cell.isCatching;
}

/// A map that is loaded and drawn, offline, in still air.
struct TestMap : TestContext {
    explicit TestMap(StoredGrid stored, std::uint64_t seed = 1, OsType osType = OsType::Desktop)
        : TestContext(seed, osType) {
        map.wind().updateWind(0, 0);
        load(std::move(stored));
    }

    TestMap(int columns, int rows, TerrainType type = TerrainType::TREE) : TestMap(flatGrid(columns, rows, type)) {}

    void load(StoredGrid stored) {
        bool isDrawn = false;
        map.mapDataLoaded(std::move(stored), [&] { isDrawn = true; });
        while (!isDrawn)
            clock.advance(Clock::kFrameSeconds);
    }

    TerrainCell& cell(int i, int j) { return *map.grid().cell(i, j); }

    /// Sets a cell burning for certain: it spreads after `seconds`, and burns out as long after that.
    TerrainCell& ignite(int i, int j, double seconds = 1000) {
        TerrainCell& lit = cell(i, j);
        lit.burnTime1 = lit.burnTime2 = seconds;
        map.fire().initTreeOnFire(lit);
        return lit;
    }

    int count(TerrainState state) const {
        return static_cast<int>(std::ranges::count(map.grid().cells(), state, &TerrainCell::state));
    }

    /// The cells that burn, or that have caught fire and wait for their broadcast to come back.
    int countCaught() const { return static_cast<int>(std::ranges::count_if(map.grid().cells(), hasCaught)); }

    /// The cells of which the commander's word tells this state.
    int countTold(TerrainState state) const {
        return static_cast<int>(std::ranges::count(map.grid().cells(), state, toldStateOf));
    }

    Assets assets;
    Map map{context, assets};
};

} // namespace outland::test
