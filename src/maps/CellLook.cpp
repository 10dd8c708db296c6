#include "maps/CellLook.h"

#include "core/VariantRatios.h"
#include "maps/TerrainCell.h"
#include "maps/TerrainTraits.h"

namespace outland {
namespace {

/// A variant that its type has no picture for is drawn as the first.
std::uint8_t drawnVariant(std::uint8_t variant, int variantCount) {
    return variant < variantCount ? variant : 0;
}

/// Water lies flat and reflects the sky, so it takes only a sixth of the shade.
std::uint8_t shadeOf(const TerrainCell& cell) {
    const int gray = cell.grayValue;
    return static_cast<std::uint8_t>(gray != 0 && isWater(cell.type) ? gray + (254 - gray) * 5 / 6 : gray);
}

bool hasLitWindows(const TerrainCell& cell) {
    return cell.type == TerrainType::BUILDING && cell.stateID < buildingRatio.size() &&
           buildingRatio[cell.stateID] == 2;
}

} // namespace

CellLook plainLookOf(const TerrainCell& cell) {
    const int steepness = cell.impassableTerrainType;
    const TerrainType type = steepness == 3 ? TerrainType::CLIFF : cell.type;
    const bool isWet = cell.waterCount > 0;
    const bool hasWetGround = isWet && !isWater(cell.type);

    CellLook look{.type = type,
                  .state = cell.state,
                  .variant = drawnVariant(cell.stateID, traitsOf(type).variantCount),
                  .groundVariant = drawnVariant(cell.bgID, traitsOf(type).groundVariantCount),
                  .shade = shadeOf(cell)};
    look.addIf(hasWetGround, CellLook::WetGround);
    look.addIf(!hasWetGround && steepness == 2, CellLook::RockyGround);
    look.addIf(isWet || isOnFire(cell) || isWater(cell.type), CellLook::Bright);
    look.addIf(cell.hasRetardant, CellLook::Retardant);
    look.addIf(hasLitWindows(cell), CellLook::LitWindows);
    return look;
}

} // namespace outland
