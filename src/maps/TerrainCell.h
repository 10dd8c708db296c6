#pragma once

#include "core/TerrainState.h"
#include "core/TerrainType.h"
#include "platform/Timeline.h"

#include <QPoint>
#include <QPointF>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace outland {

/// The edge of a cell in map pixels.
inline constexpr int kBlitSize = 8;

/// The height units of one contour band.
inline constexpr double kBandHeight = 100;

/// One square of the map. Only the grid makes cells; they stay where they are until the map is dropped.
struct TerrainCell {
    int i = 0; ///< Column, growing eastward.
    int j = 0; ///< Row, growing southward.

    double elevation = 0;
    int layerID = 0;    ///< Contour band.
    int waterCount = 0; ///< Water hits that have not dried yet; never below 0.

    TerrainType type = TerrainType::TREE;
    TerrainType originalType = TerrainType::TREE;
    TerrainState state = TerrainState::NORMAL; ///< Written only by `FireSimulation`; see its `setState`.
    std::uint8_t stateID = 0;                  ///< Variant of the foreground picture.
    std::uint8_t bgID = 0;                     ///< Variant of the ground picture.

    /// 1 is too steep for vehicles, 2 for all but smokejumpers, 3 is a cliff.
    std::uint8_t impassableTerrainType = 0;
    std::uint8_t grayValue = 0; ///< From 1, dark, to 254, light; 0 for no shade.

    bool hasRetardant : 1 = false;
    bool isHandLit : 1 = false;      ///< Lighting by hand passes over such a cell.
    bool isBurnHastened : 1 = false; ///< Water has sped up the burn timers.
    /// Caught fire on the commander's screen, where it burns once the room has brought back the word of it.
    bool isCatching : 1 = false;
    /// Catching, and the word of it has left: the others will burn it, so it is too late to cut it.
    bool isCatchingTold : 1 = false;
    /// Burnt out or put out on the commander's screen, where it goes out once the room has brought back the word of it.
    bool isGoingOut : 1 = false;

    double wetMultiplier = 1; ///< Factor on the chance to ignite; at 0 or below the cell cannot.
    double burnTime1 = 0;     ///< Seconds from ignition until the fire spreads.
    double burnTime2 = 0;     ///< Seconds from then until it burns out.
    Timeline::Handle burnTween1;
    Timeline::Handle burnTween2;
    std::uint32_t burningIndex = 0; ///< Its place in the burning list, while it burns.
    int originalLayerID = 0;

    QPoint position() const { return {i, j}; }

    /// The top-left corner in map pixels.
    QPointF corner() const { return position() * kBlitSize; }
};

static_assert(sizeof(TerrainCell) <= 80, "a large map has millions of cells");

/// A water count that others have sent. It is held far below what a record may carry, so that the cell can get wetter
/// and still be passed on to a newcomer.
inline int receivedWaterCount(int count) {
    constexpr int kMaxReceivedWaterCount = 10'000;
    return std::clamp(count, 0, kMaxReceivedWaterCount);
}

/// A burn time as the others hear of it. Only the commander times a fire by its own; the others time the crackle of a
/// spread, and a fire that they come to command, for which a 64th of a second does. A time that is whole in 64ths is
/// mostly zeros on the wire, which pays for the word of each burn-out.
inline double sentBurnTime(double seconds) {
    constexpr double kStepsPerSecond = 64;
    return std::round(seconds * kStepsPerSecond) / kStepsPerSecond;
}

inline bool isOnFire(const TerrainCell& cell) {
    return cell.state == TerrainState::FIRE;
}

/// A cell as the commander tells of it: as it will be on its screen too once the word has come back.
inline TerrainState toldStateOf(const TerrainCell& cell) {
    if (cell.isCatching)
        return TerrainState::FIRE;
    return cell.isGoingOut ? TerrainState::DEAD : cell.state;
}

} // namespace outland
