/*
 * Supplies WaterTanker with the constants of one large flying boat, and leaves all behaviour to
 * that base.
 */
#include "units/MartinMars.h"

namespace outland {
namespace {

constexpr UnitTraits kTraits{
    .type = UnitType::MARTIN_MARS,
    .title = "Martin Mars",
    .dayPicture = "MartinMars",
    .nightPicture = "MartinMarsNight",
    .framesPerSecond = 24,
    .speed = 1.3,
    .isAirUnit = true,
    .placement = kWaterTankerPlacement,
};

// A fill is set to 16 seconds when scooping and to five times that, 80, off the map, while the
// bucket empties in 7. This tanker also skims on when full and drops on arrival.
constexpr WaterTankerRules kRules{
    .tanker = {.bucket = {.width = 60, .emptyingSeconds = 7, .scoopingSeconds = 16, .offMapSeconds = 80},
               .fullText = "Martin\nMars\nFULL!",
               .previewPoints = 14,
               .dropPoints = 13},
    .pumpZonePicture = "MartinMarsPumpZone",
    .aimingHint = "Rotate the bomber's \nPUMP ZONE to be completely \nover deep water for \nmaximum fill up.",
    .zoneSetClosing = Closing::Stays,
    .skimsOnWhenFull = true,
    .dropsOnArrival = true,
};

} // namespace

MartinMars::MartinMars(UnitRegistry& registry, UnitOrigin origin)
    : WaterTanker(registry, kTraits, kRules, std::move(origin)) {}

} // namespace outland
