#pragma once

#include "platform/Random.h"

#include <array>

namespace outland {

/// How often each picture variant of a terrain type occurs: twenty slots that hold variant numbers, counted from 1.
using VariantRatio = std::array<int, 20>;

inline constexpr VariantRatio treeRatio{1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 4, 4, 5, 5};
inline constexpr VariantRatio bushRatio{1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3};
inline constexpr VariantRatio grassRatio = bushRatio;
inline constexpr VariantRatio buildingRatio{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2};
inline constexpr VariantRatio treeBGRatio{1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};

/// A variant for a new cell, counted from 0. The first slot is never drawn.
inline int drawVariant(const VariantRatio& ratio, Random& random) {
    return ratio[static_cast<std::size_t>(random.randomizeNumber(1, 19))] - 1;
}

} // namespace outland
