/*
 * Supplies RetardantTanker with the constants of the larger bomber, and leaves all behaviour to
 * that base.
 */
#include "units/P3RetardantBomber.h"

namespace outland {
namespace {

constexpr UnitTraits kTraits{
    .type = UnitType::P3RETARDANT_BOMBER,
    .title = "P3 Retardant Bomber",
    .dayPicture = "P3RetardantBomber",
    .nightPicture = "P3RetardantBomberNight",
    .framesPerSecond = 24,
    .speed = 1.6,
    .isAirUnit = true,
    .placement = kRetardantTankerPlacement,
};

// No scooping time is set, as retardant is filled off the map only. The preview has 16 points, two
// more than the drop.
constexpr TankerRules kRules{
    .bucket = {.holdsRetardant = true, .width = 45, .emptyingSeconds = 7.5, .offMapSeconds = 80},
    .fullText = kRetardantFullText,
    .previewPoints = 16,
    .dropPoints = 14,
    .previewScale = 1.2,
};

} // namespace

P3RetardantBomber::P3RetardantBomber(UnitRegistry& registry, UnitOrigin origin)
    : RetardantTanker(registry, kTraits, kRules, std::move(origin)) {}

} // namespace outland
