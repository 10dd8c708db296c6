#pragma once

#include "mapmaker/Field.h"

namespace outland {

/// Where the rain runs: every point above 0 drains, out of hollows too, to one at or below it.
struct Drainage {
    explicit Drainage(const Field<double>& height);

    Field<QPoint> outlet;            ///< The neighbour that a point drains to; water is its own outlet.
    Field<double> catchment;         ///< How many points drain through it, itself included.
    std::vector<QPoint> goingUphill; ///< The land, each point after its outlet.
};

} // namespace outland
