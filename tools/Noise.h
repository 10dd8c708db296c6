#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace outland {

/// 0 at `from`, 1 at `to`, and an S-curve between. `from` may be the larger.
inline double smoothStep(double from, double to, double value) {
    const double t = std::clamp((value - from) / (to - from), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

/// A smooth random field over the plane with features about one unit wide, the same for one seed.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : seed_(seed) {}

    /// Rolling, from about -1 to 1. Each octave adds detail of half the size.
    double fractal(double x, double y, int octaves) const {
        return sum(x, y, octaves, [](double value) { return value; });
    }

    /// Round swellings parted by sharp creases, like a cumulus cloud. Negated, it makes crests.
    double billow(double x, double y, int octaves) const {
        return sum(x, y, octaves, [](double value) { return 2 * std::abs(value) - 0.5; });
    }

private:
    double sum(double x, double y, int octaves, auto shape) const {
        double total = 0;
        double weight = 0.9;
        for (int octave = 0; octave < octaves; ++octave, weight /= 2) {
            total += weight * shape(at(x, y));
            // Turning each octave keeps the lattice from showing.
            const double turnedX = 1.6 * x - 1.2 * y + 17.3;
            y = 1.2 * x + 1.6 * y + 5.7;
            x = turnedX;
        }
        return total;
    }

    double at(double x, double y) const {
        const int column = static_cast<int>(x) - (x < 0);
        const int row = static_cast<int>(y) - (y < 0);
        const double dx = x - column;
        const double dy = y - row;
        const auto ease = [](double t) { return t * t * t * (t * (t * 6 - 15) + 10); };
        const auto along = [&](int corner) {
            const double left = slope(column, row + corner, dx, dy - corner);
            return left + ease(dx) * (slope(column + 1, row + corner, dx - 1, dy - corner) - left);
        };
        const double top = along(0);
        return top + ease(dy) * (along(1) - top);
    }

    /// The height, at an offset from a lattice point, of the randomly tilted plane through that point.
    double slope(std::uint32_t column, std::uint32_t row, double dx, double dy) const {
        std::uint32_t bits = column * 0x9e3779b1 ^ row * 0x85ebca77 ^ seed_ * 0xc2b2ae3d;
        bits = (bits ^ bits >> 15) * 0x2c1b3c6d;
        bits = (bits ^ bits >> 13) * 0x297a2d39;
        return (static_cast<std::int8_t>(bits >> 24) * dx + static_cast<std::int8_t>(bits >> 16) * dy) / 90;
    }

    std::uint32_t seed_;
};

} // namespace outland
