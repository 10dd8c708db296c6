#pragma once

#include "units/Crew.h"

namespace outland {

/// Cuts a line three cells wide, trees and all, but only on flat ground.
class Bulldozer : public Crew {
public:
    Bulldozer(UnitRegistry& registry, UnitOrigin origin);

    void toggleNight() override;
    void onMouseDownUnit() override;
    void onMouseUpUnit() override;

protected:
    void enterCell(const TerrainCell& cell) override;
    void stopAtFire() override;
    QRect blade() const override;
    void arrivedAtDestination() override;

private:
    void setWorking(bool isWorking);
};

} // namespace outland
