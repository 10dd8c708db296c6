#pragma once

#include <vector>

namespace outland {

class Unit;

/// The order in which units are drawn and touched. A unit aboard another is in no layer: its carrier shows it.
class UnitLayers {
public:
    enum class Depth { Beneath, OnTop };

    /// Placed units, from bottom to top. They lie above the fire and below the smoke.
    const std::vector<Unit*>& unitLayer() const { return unitLayer_; }

    /// Units that are being placed, from bottom to top. They lie above everything else on the map.
    const std::vector<Unit*>& unitLayerInitial() const { return unitLayerInitial_; }

    void putOnUnitLayer(Unit& unit, Depth depth) { put(unitLayer_, unit, depth); }
    void putOnInitialLayer(Unit& unit, Depth depth) { put(unitLayerInitial_, unit, depth); }

    void remove(Unit& unit) {
        std::erase(unitLayer_, &unit);
        std::erase(unitLayerInitial_, &unit);
    }

private:
    void put(std::vector<Unit*>& layer, Unit& unit, Depth depth) {
        remove(unit);
        layer.insert(depth == Depth::OnTop ? layer.end() : layer.begin(), &unit);
    }

    std::vector<Unit*> unitLayer_;
    std::vector<Unit*> unitLayerInitial_;
};

} // namespace outland
