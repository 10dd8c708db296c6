#pragma once

#include <cmath>
#include <cstdint>

namespace outland {

/// The game's dice: fast, and the same for one seed on every compiler (SplitMix64). Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// A uniform number in [0, 1).
    double uniform() {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
    }

    /// A uniform number in [min, max).
    double uniform(double min, double max) { return min + uniform() * (max - min); }

    /// One of min, min + 1, ... up to max, both included. The bounds need not be whole.
    double randomizeNumber(double min, double max) { return std::floor(uniform() * (max - min + 1)) + min; }
    int randomizeNumber(int min, int max) { return static_cast<int>(randomizeNumber(double(min), double(max))); }

private:
    std::uint64_t state_;
};

} // namespace outland
