#pragma once

#include <cstdint>
#include <vector>

namespace outland {

struct TerrainCell;

/// The cells that are on fire. Adding, removing and picking one take constant time.
class BurningList {
public:
    void add(TerrainCell& cell);

    /// The cell must be on the list.
    void remove(const TerrainCell& cell);

    bool isEmpty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }

    /// In no particular order.
    TerrainCell& operator[](std::size_t index) const { return *entries_[index].cell; }

    std::vector<TerrainCell*> oldestFirst() const;

private:
    struct Entry {
        TerrainCell* cell;
        std::uint64_t turn;
    };

    std::vector<Entry> entries_;
    std::uint64_t nextTurn_ = 0;
};

} // namespace outland
