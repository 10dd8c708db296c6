#pragma once

#include <cmath>
#include <numbers>

namespace outland {

enum class Easing { Linear, QuadIn, QuadOut, QuadInOut, SineInOut };

/// Maps the elapsed share of a tween, 0 to 1, to the share of the way covered.
inline double ease(Easing easing, double t) {
    switch (easing) {
    case Easing::Linear:
        break;
    case Easing::QuadIn:
        return t * t;
    case Easing::QuadOut:
        return t * (2 - t);
    case Easing::QuadInOut:
        return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Easing::SineInOut:
        return (1 - std::cos(std::numbers::pi * t)) / 2;
    }
    return t;
}

} // namespace outland
