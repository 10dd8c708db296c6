/*
 * Supplies RetardantTanker with the constants of the smaller bomber, and leaves all behaviour to
 * that base.
 */
#include "units/RetardantBomber.h"

namespace outland {
namespace {

constexpr UnitTraits kTraits{
    .type = UnitType::RETARDANT_BOMBER,
    .title = "Retardant Bomber",
    .dayPicture = "RetardantBomber",
    .nightPicture = "RetardantBomberNight",
    .framesPerSecond = 24,
    .speed = 1.6,
    .isAirUnit = true,
    .placement = kRetardantTankerPlacement,
};

// The marker is not turned by hand here. As with any retardant load, only an off-map filling time
// is set.
constexpr TankerRules kRules{
    .bucket = {.holdsRetardant = true, .width = 35, .emptyingSeconds = 6, .offMapSeconds = 70},
    .fullText = kRetardantFullText,
    .previewPoints = 14,
    .dropPoints = 12,
    .markerTurnsByHand = false,
};

} // namespace

RetardantBomber::RetardantBomber(UnitRegistry& registry, UnitOrigin origin)
    : RetardantTanker(registry, kTraits, kRules, std::move(origin)) {}

} // namespace outland
