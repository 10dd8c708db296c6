#pragma once

#include "units/Unit.h"

namespace outland {

/// A unit that flies: terrain is nothing to it, but other aircraft are.
class Aircraft : public Unit {
protected:
    using Unit::Unit;

    /// Draws and follows the path, turns, and watches the air space. Overrides run this first.
    void advanceTime() override;

private:
    void checkAirSpace();
    void crashInto(const Unit& other);
};

} // namespace outland
