#pragma once

#include "core/GameData.h"
#include "maps/CellList.h"

#include <deque>
#include <functional>
#include <limits>
#include <span>
#include <utility>
#include <vector>

namespace outland {

class Relief;
class TerrainGrid;
struct TerrainCell;

/// What a screen shows of strokes whose slopes wait for their last pieces: the pieces that have come, and on the
/// commander's screen its own strokes until the room brings them back. Each cell that they reach, and its neighbours,
/// looks as it will once the last pieces have come and every screen has worked out their slopes.
class EditPreview {
public:
    /// A cell as it is shown, and the range of heights that it is shown in.
    struct Shown {
        double elevation = 0;
        double lowest = 0;
        double highest = 0;
        int layerID = 0;
        TerrainType type = TerrainType::TREE;
        std::uint8_t impassableTerrainType = 0;
        std::uint8_t grayValue = 0;
    };

    /// What this screen has edited a cell to, whether or not the cell holds it yet.
    using LatestOf = std::function<CellEdit(const TerrainCell&)>;

    EditPreview(TerrainGrid& grid, const Relief& relief) : grid_(grid), relief_(relief) {}

    void setLatestOf(LatestOf latestOf) { latestOf_ = std::move(latestOf); }

    const Shown* find(const TerrainCell& cell) const;

    /// Adds a dab's cells to the stroke under way, or begins one. Returns the cells whose look may have changed.
    std::vector<TerrainCell*> addDab(std::span<TerrainCell* const> reached);

    /// The stroke under way has sent its last piece: the next dab begins another.
    void endStroke() { isStrokeOpen_ = false; }

    /// Shows the cells that have come of a stroke so far. Returns the cells whose look may have changed.
    std::vector<TerrainCell*> piecesArrived(std::span<TerrainCell* const> arrived);

    /// Every screen has worked out the slopes of what has come of the strokes, and of the oldest one in full if
    /// `isOldestIn`. Returns the cells whose look may have changed.
    std::vector<TerrainCell*> strokesArrived(bool isOldestIn);

    /// Shows nothing ahead any more. Returns the cells that were shown.
    std::vector<TerrainCell*> clear();

private:
    /// A stroke sent, or being drawn, whose last piece has yet to come back, and the range of its heights.
    struct Stroke {
        explicit Stroke(const TerrainGrid& grid) : cells(grid) {}
        CellList cells;
        double lowest = std::numeric_limits<double>::infinity();
        double highest = -std::numeric_limits<double>::infinity();
    };

    void widen(Stroke& stroke, const TerrainCell& cell) const;
    /// The range of heights once what has come and the first `count` strokes have.
    std::pair<double, double> rangeThrough(std::size_t count) const;
    void show(std::span<TerrainCell* const> cells, std::pair<double, double> range, std::vector<TerrainCell*>& shown);
    std::vector<TerrainCell*> showAll();
    void unshow(std::vector<TerrainCell*>& cells);

    TerrainGrid& grid_;
    const Relief& relief_;
    LatestOf latestOf_;
    std::vector<TerrainCell*> arrived_;
    std::pair<double, double> arrivedRange_{std::numeric_limits<double>::infinity(),
                                            -std::numeric_limits<double>::infinity()};
    std::deque<Stroke> strokes_;
    bool isStrokeOpen_ = false;
    /// The range in which the newest stroke was last shown.
    std::pair<double, double> shownRange_;
    std::vector<std::pair<TerrainCell*, Shown>> shown_;
    std::vector<std::uint32_t> shownIndices_; ///< Where each cell is in `shown_`, by its grid index.
    /// The last working out that took each cell, by its grid index, so that it takes each once.
    std::vector<std::uint32_t> passes_;
    std::uint32_t pass_ = 0;
};

} // namespace outland
