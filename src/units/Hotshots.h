#pragma once

#include "units/Crew.h"

namespace outland {

/// The elite crew, which both cuts and sprays, and takes up a new mode on the spot.
class Hotshots : public Crew {
public:
    Hotshots(UnitRegistry& registry, UnitOrigin origin);

protected:
    void onModeChanged() override;
};

} // namespace outland
