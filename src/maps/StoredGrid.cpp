/*
 * Fills a loaded map's gaps in one pass, left to right, column gaps before ground variants.
 */
#include "maps/StoredGrid.h"

#include "core/VariantRatios.h"

namespace outland {
namespace {

int drawGroundVariant(TerrainType type, Random& random) {
    const bool hasVariants = type == TerrainType::TREE || type == TerrainType::BUSH || type == TerrainType::CHAPARRAL;
    return hasVariants ? drawVariant(treeBGRatio, random) : 0;
}

} // namespace

void StoredGrid::fillGaps(Random& random) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // The left column is already complete, so empty columns 3 and 4 both become column 2,
        // variants included; an empty first column stays empty.
        if (i > 0 && columns[i].empty())
            columns[i] = columns[i - 1];
        for (StoredCell& cell : columns[i]) {
            if (!cell.bgID) {
                cell.bgID = drawGroundVariant(cell.type, random);
                doNormalize = true;
            }
        }
    }
}

} // namespace outland
