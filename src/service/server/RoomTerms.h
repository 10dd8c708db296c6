#pragma once

#include "service/RoomData.h"

#include <optional>

class QCborValue;

namespace outland {

/// The terms on which a room may be opened: those that the game itself can set.
struct RoomTerms {
    static constexpr int kMinBudget = 1;
    static constexpr int kMaxBudget = 1000;
    static constexpr int kMaxCellsPerSide = 4096;
    static constexpr int kMaxCellsPerMap = 4 << 20;
    static constexpr double kMaxVersion = 1000;

    /// The room data, if every field is there, of its type and within these ranges, and its texts are no longer than
    /// a room's id may be. Whole numbers may come as integers or as floats without a fraction.
    static std::optional<RoomData> admit(const QCborValue& raw);
};

} // namespace outland
