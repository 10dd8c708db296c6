#pragma once

#include "core/Geometry.h"

#include <gmock/gmock.h>

namespace outland::test {

/// Matches a point that lies within so many pixels of another.
MATCHER_P2(IsNear, point, pixels, "") {
    return distance(arg, point) <= pixels;
}

} // namespace outland::test
