#include "maps/EditPreview.h"

#include "maps/Relief.h"
#include "maps/TerrainGrid.h"

#include <algorithm>
#include <limits>

namespace outland {
namespace {

constexpr std::uint32_t kNotShown = UINT32_MAX;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

} // namespace

const EditPreview::Shown* EditPreview::find(const TerrainCell& cell) const {
    const std::size_t index = grid_.indexOf(cell);
    if (index >= shownIndices_.size() || shownIndices_[index] == kNotShown)
        return nullptr;
    return &shown_[shownIndices_[index]].second;
}

// A stroke that raises a hill past the highest point of the map widens the range of heights, and so lightens or
// darkens every cell that it has reached, not only those of the dab: every screen shades the stroke's cells in the
// range that it has once its last piece has come.
std::vector<TerrainCell*> EditPreview::addDab(std::span<TerrainCell* const> reached) {
    if (!isStrokeOpen_) {
        strokes_.emplace_back(grid_);
        isStrokeOpen_ = true;
    }
    Stroke& stroke = strokes_.back();
    for (TerrainCell* cell : reached) {
        stroke.cells.add(*cell);
        widen(stroke, *cell);
    }
    std::vector<TerrainCell*> changed;
    const std::pair<double, double> range = rangeThrough(strokes_.size());
    if (range == shownRange_) {
        show(reached, range, changed);
    } else {
        shownRange_ = range;
        show({stroke.cells.begin(), stroke.cells.end()}, range, changed);
    }
    return changed;
}

// Whoever draws a stroke, its cells take each piece as it comes, and fires and units go by them at once; so the
// picture shows each piece in full as it comes, in the range of heights that the map will have if no more comes.
std::vector<TerrainCell*> EditPreview::piecesArrived(std::span<TerrainCell* const> arrived) {
    arrived_.assign(arrived.begin(), arrived.end());
    arrivedRange_ = {kInfinity, -kInfinity};
    for (const TerrainCell* cell : arrived_) {
        const CellEdit latest = latestOf_(*cell);
        const double height = reliefHeightOf(latest.type, latest.elevation);
        arrivedRange_ = {std::min(arrivedRange_.first, height), std::max(arrivedRange_.second, height)};
    }
    return showAll();
}

// The strokes still on their way are shaded in turn, each in the range that the map will have once it has come, and
// over the strokes before it: a later one works out the slopes about its cells again.
std::vector<TerrainCell*> EditPreview::strokesArrived(bool isOldestIn) {
    arrived_.clear();
    arrivedRange_ = {kInfinity, -kInfinity};
    if (isOldestIn && !strokes_.empty())
        strokes_.pop_front();
    if (strokes_.empty())
        isStrokeOpen_ = false;
    return showAll();
}

std::vector<TerrainCell*> EditPreview::clear() {
    arrived_.clear();
    arrivedRange_ = {kInfinity, -kInfinity};
    strokes_.clear();
    isStrokeOpen_ = false;
    std::vector<TerrainCell*> cells;
    unshow(cells);
    return cells;
}

void EditPreview::unshow(std::vector<TerrainCell*>& cells) {
    for (const auto& [cell, shown] : shown_) {
        cells.push_back(cell);
        shownIndices_[grid_.indexOf(*cell)] = kNotShown;
    }
    shown_.clear();
}

void EditPreview::widen(Stroke& stroke, const TerrainCell& cell) const {
    const CellEdit latest = latestOf_(cell);
    const double height = reliefHeightOf(latest.type, latest.elevation);
    stroke.lowest = std::min(stroke.lowest, height);
    stroke.highest = std::max(stroke.highest, height);
}

std::pair<double, double> EditPreview::rangeThrough(std::size_t count) const {
    std::pair range{std::min(relief_.lowestElevation(), arrivedRange_.first),
                    std::max(relief_.highestElevation(), arrivedRange_.second)};
    for (std::size_t index = 0; index < count && index < strokes_.size(); ++index) {
        range.first = std::min(range.first, strokes_[index].lowest);
        range.second = std::max(range.second, strokes_[index].highest);
    }
    return range;
}

// As every screen will work them out: the cells and their four neighbours, whose slopes changed with them.
void EditPreview::show(std::span<TerrainCell* const> cells, std::pair<double, double> range,
                       std::vector<TerrainCell*>& shown) {
    // Each once, in no particular order: a cell's look does not depend on when it is worked out.
    if (++pass_ == 0) {
        std::ranges::fill(passes_, 0);
        pass_ = 1;
    }
    passes_.resize(grid_.cells().size(), 0);
    std::vector<TerrainCell*> around;
    around.reserve(cells.size() * 2);
    const auto take = [&](TerrainCell* cell) {
        std::uint32_t& pass = passes_[grid_.indexOf(*cell)];
        if (pass != pass_) {
            pass = pass_;
            around.push_back(cell);
        }
    };
    for (TerrainCell* cell : cells) {
        take(cell);
        for (const QPoint step : {QPoint(0, -1), QPoint(-1, 0), QPoint(1, 0), QPoint(0, 1)}) {
            if (TerrainCell* neighbour = grid_.cell(cell->position() + step))
                take(neighbour);
        }
    }
    shownIndices_.resize(grid_.cells().size(), kNotShown);
    for (TerrainCell* cell : around) {
        const CellEdit latest = latestOf_(*cell);
        const double height = reliefHeightOf(latest.type, latest.elevation);
        const auto heightAt = [&](int di, int dj) {
            const TerrainCell* neighbour = grid_.cell(cell->i + di, cell->j + dj);
            if (!neighbour)
                return height;
            const CellEdit theirs = latestOf_(*neighbour);
            return reliefHeightOf(theirs.type, theirs.elevation);
        };
        const double neighbours[4] = {heightAt(0, -1), heightAt(-1, 0), heightAt(1, 0), heightAt(0, 1)};
        const Shading shading = shadingOf(latest.type, latest.elevation, neighbours, range.first, range.second);
        const Shown look{.elevation = latest.elevation,
                         .lowest = range.first,
                         .highest = range.second,
                         .layerID = latest.layerID,
                         .type = latest.type,
                         .impassableTerrainType = shading.impassableTerrainType,
                         .grayValue = shading.grayValue};
        std::uint32_t& index = shownIndices_[grid_.indexOf(*cell)];
        if (index == kNotShown) {
            index = static_cast<std::uint32_t>(shown_.size());
            shown_.emplace_back(cell, look);
        } else {
            shown_[index].second = look;
        }
        shown.push_back(cell);
    }
}

std::vector<TerrainCell*> EditPreview::showAll() {
    std::vector<TerrainCell*> changed;
    unshow(changed);
    shownRange_ = rangeThrough(0);
    if (!arrived_.empty())
        show(arrived_, shownRange_, changed);
    for (std::size_t index = 0; index < strokes_.size(); ++index) {
        shownRange_ = rangeThrough(index + 1);
        const CellList& cells = strokes_[index].cells;
        show({cells.begin(), cells.end()}, shownRange_, changed);
    }
    return changed;
}

} // namespace outland
