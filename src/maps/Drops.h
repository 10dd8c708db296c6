#pragma once

#include "core/GameContext.h"
#include "platform/Timeline.h"

#include <QPointF>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace outland {

class CellPainter;
class Room;
class FireSimulation;
class TerrainGrid;
struct ChangedCells;
struct TerrainCell;

/// Water and retardant on the cells. Every client wets its own grid from its own units. Which fires a hit puts out and
/// where retardant lies are the commander's to say, as where fire burns: each screen's copy of a tanker drops a few
/// pixels from the others, so the commander's broadcast of cells tells of both.
class Drops {
public:
    Drops(const GameContext& context, TerrainGrid& grid, CellPainter& painter, FireSimulation& fire,
          ChangedCells& changed);

    /// Both fall on a disc of `width` map pixels around a map point, and may put fires out. Water evaporates, at the
    /// moment on the tween clock that `dropWater` returns.
    double dropWater(QPointF point, double width, double intensity = 1);
    void dropRetardant(QPointF point, double width, double intensity = 1);

    /// Takes back a splash of water that has not dried yet, which `driesAt` tells from the others on its cells. A fire
    /// that it put out stays out: that was the commander's word, which the others have heard.
    void takeBackWater(QPointF point, double width, double driesAt);

    /// Adds a hose's water hit to a cell and redraws it. The hit stays until it is released.
    void spray(TerrainCell& cell, double intensity);

    /// Takes a hose's hit back and redraws the cell, which keeps its `wetMultiplier`: hosed ground stays damp.
    void release(TerrainCell& cell);

    /// The water on a cell as a newcomer is to hear of it. A hose's hits are left out, since the newcomer's own copy
    /// of the hose wets the cell again; each hit that dries comes with the game seconds left until it does.
    struct Soaking {
        int waterCount = 0;
        std::vector<double> driesIn; ///< Soonest first; the count may hold more hits, which stay.
    };
    Soaking soakingOf(const TerrainCell& cell) const;

    /// Every cell that has water on it that is to dry.
    std::vector<const TerrainCell*> dryingCells() const;

    /// Sets a newcomer's cell to the water that the commander told of, each hit drying when it said.
    void soak(TerrainCell& cell, const Soaking& soaking);

    /// Cancels all evaporation. The cells are about to be dropped or restored.
    void clear() {
        evaporation_.cancel();
        hitsOnFire_.clear();
        wetting_.clear();
    }

private:
    /// What lies on one cell, beyond the count that the cell keeps.
    struct Wetting {
        int held = 0;              ///< A hose's hits, which stay until it releases them.
        std::vector<double> dryAt; ///< When each other hit dries on the tween clock, soonest first.
        int soakings = 0;          ///< Of the cell by a commander's word, each of which replaces the hits before.
    };

    /// The hits that one fire has had. The burn times, which the commander chose for it, tell it from a later fire.
    struct FireHits {
        std::uint64_t burnTime1 = 0;
        std::uint64_t burnTime2 = 0;
        std::uint64_t count = 0;
    };

    void douse(TerrainCell& cell, double intensity);
    double nextDrawOn(const TerrainCell& cell);
    void dryLater(TerrainCell& cell, double seconds);
    void reblitIt(TerrainCell& cell, int soakings, double driesAt);
    bool takeBackHit(TerrainCell& cell, double driesAt);

    const Room& room_;
    TerrainGrid& grid_;
    CellPainter& painter_;
    FireSimulation& fire_;
    ChangedCells& changed_;
    Schedule evaporation_;
    std::unordered_map<const TerrainCell*, FireHits> hitsOnFire_;
    std::unordered_map<const TerrainCell*, Wetting> wetting_;
};

} // namespace outland
