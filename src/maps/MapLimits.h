/*
 * Bounds a map by its sides and its area.
 */
#pragma once

#include <cstdint>

namespace outland {

inline constexpr int kMaxCellsPerSide = 4096;
inline constexpr int kMaxCellsPerMap = 4 << 20;

// The sides are checked first, so the 64-bit product cannot overflow.
constexpr bool isWithinMapLimits(std::int64_t width, std::int64_t height) {
    return width >= 1 && height >= 1 && width <= kMaxCellsPerSide && height <= kMaxCellsPerSide &&
           width * height <= kMaxCellsPerMap;
}

} // namespace outland
