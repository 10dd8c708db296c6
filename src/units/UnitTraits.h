#pragma once

#include "core/TerrainType.h"
#include "core/UnitState.h"
#include "core/UnitType.h"

#include <QPointF>
#include <QString>

#include <initializer_list>

namespace outland {

/// A set of terrain types or of unit types.
template <typename Code>
class CodeSet {
public:
    constexpr CodeSet() = default;
    constexpr CodeSet(std::initializer_list<Code> codes) {
        for (const Code code : codes)
            bits_ |= 1U << static_cast<int>(code);
    }

    constexpr bool isEmpty() const { return bits_ == 0; }
    constexpr bool contains(Code code) const { return (bits_ >> static_cast<int>(code) & 1U) != 0; }

private:
    unsigned bits_ = 0;
};

using TerrainTypes = CodeSet<TerrainType>;
using UnitTypes = CodeSet<UnitType>;

/// Whether a speech bubble goes by itself or waits to be touched or replaced.
enum class Closing { Fades, Stays };

/// Where a new unit may be put down, and what it says about that. Any text may be null.
struct Placement {
    const char* prompt = "Place me anywhere";
    Closing promptClosing = Closing::Stays;
    TerrainTypes nearby; ///< One of these must lie within two cells; if empty, any place will do.
    const char* refusal = nullptr;
    const char* ready = nullptr;
};

/// What is the same for all units of one class.
struct UnitTraits {
    UnitType type;
    const char* title = nullptr; ///< Of the command panel; a class without one has no commands.
    const char* dayPicture;
    const char* nightPicture;
    double framesPerSecond = 0;
    double speed; ///< Pixels per frame.
    UnitState state = UnitState::NORMAL;
    bool isAirUnit = false;
    bool turnsPicture = true;
    bool isNeutral = false; ///< No firefighter: it shows no owner's name and makes no sound at an order.
    Placement placement;
};

/// What is known of a unit when it enters the game.
struct UnitOrigin {
    QString id;
    QString userID;
    QString playerName;
    bool isMyUnit = false;
    bool isSmokejumperBacker = false;
    bool hasPlacement = false; ///< The request named the position, rather than leaving it to the view.
    QPointF position;
};

} // namespace outland
