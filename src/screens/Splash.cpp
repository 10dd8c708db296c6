/*
 * Picks one hint when the splash is built and keeps it, with its prefix, unchanged for the
 * object's life, which is what lets QML read it as a constant.
 */
#include "screens/Splash.h"

#include "platform/Random.h"

#include <array>

namespace outland {
namespace {

// The element count is deduced, so hints can be added or removed here alone, as long as one
// remains.
constexpr std::array kHints{
    "Cut Teams are slow cutting trees, focus on grass and bushes.",
    "Bombers can fill up with water from nearby lakes or offscreen.",
    "Retardant bombers generally drop their load in front of the fire as a liquid fire line.",
    "Brush Trucks can drive off road, unlike Engines.",
    "Yellow bordered terrain indicates the slope is too steep for vehicles.",
    "Red bordered terrain indicates the slope is too steep for any ground units.",
    "Fire burns faster uphill than downhill.",
    "Trees burn the slowest and are most resistant to water.",
    "Grass burns the fastest and is easy to extinguish with water.",
    "A ground unit's movement speed is dependent on the terrain type it's moving on.",
    "Aircrafts can crash into one another, so be careful!",
    "Any ground unit caught within an Explosion's blast radius will die.",
    "Offscreen zone is used to fill up bombers, retardant bombers and helicopters.",
};

} // namespace

// The bounds follow the array's size: with 13 hints they are 0 and 12, the first and last index.
Splash::Splash(Random& random)
    : hint_(QStringLiteral("HINT: ") + kHints[random.randomizeNumber(0, int(kHints.size()) - 1)]) {}

} // namespace outland
