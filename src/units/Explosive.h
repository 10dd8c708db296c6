#pragma once

#include "units/Unit.h"

namespace outland {

/// A charge that the commander lays, and that blows up when fire reaches it.
class Explosive : public Unit {
public:
    Explosive(UnitRegistry& registry, UnitOrigin origin);

    void onMouseDownUnit() override {}
    void onMouseUpUnit() override;

protected:
    void advanceTime() override;
    bool speaksForUnit() const override;
    void writeUpdate(UnitUpdate& update) override;
    void afterUpdate(const UnitUpdate& update) override;

private:
    bool isTouchedByFire() const;
    void explode();
    void blast();

    int checkIfFireCounter_ = 0;
};

} // namespace outland
