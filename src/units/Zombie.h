#pragma once

#include "units/GroundUnit.h"

namespace outland {

/// Walks straight at civilians and firefighters and takes whoever it reaches, until fire or water stops it.
class Zombie : public GroundUnit {
public:
    Zombie(UnitRegistry& registry, UnitOrigin origin);

    void initializeUnit() override;
    void onMouseDownUnit() override { pace_ = 1; }
    void onMouseUpUnit() override;
    void onMouseDownTargetPoint() override {}

protected:
    void advanceTime() override;
    void enterCell(const TerrainCell& cell) override;

private:
    Unit* choosePrey() const;

    const Unit* oldGroundUnit_ = nullptr; ///< Only ever compared: it may have left the game.
};

} // namespace outland
