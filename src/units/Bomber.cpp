/*
 * Supplies the constants that make a WaterTanker a bomber; it adds no behaviour of its own, so
 * whatever it does comes from the base class.
 */
#include "units/Bomber.h"

namespace outland {
namespace {

constexpr UnitTraits kTraits{
    .type = UnitType::BOMBER,
    .title = "Bomber",
    .dayPicture = "iconBomberDay",
    .nightPicture = "iconBomberNight",
    .framesPerSecond = 24,
    .speed = 1.5,
    .isAirUnit = true,
    .placement = kWaterTankerPlacement,
};

// Designated initializers must keep the order in which the struct declares its members, so a new
// value goes in at its member's place.
constexpr WaterTankerRules kRules{
    .tanker = {.bucket = {.width = 50, .emptyingSeconds = 4.5, .scoopingSeconds = 10, .offMapSeconds = 50},
               .fullText = "Water\nBomber\nFULL!",
               .previewPoints = 10,
               .dropPoints = 9},
    .pumpZonePicture = "BomberPumpZone",
    .aimingHint = "Rotate the bomber's \nPUMP ZONE to be completely \nover DEEP WATER for \nmaximum fill up.",
    .zoneSetClosing = Closing::Fades,
};

} // namespace

Bomber::Bomber(UnitRegistry& registry, UnitOrigin origin) : WaterTanker(registry, kTraits, kRules, std::move(origin)) {}

} // namespace outland
