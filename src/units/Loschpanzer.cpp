#include "units/Loschpanzer.h"

#include "maps/TerrainCell.h"

namespace outland {
namespace {

using enum TerrainType;

constexpr UnitTraits kTraits{
    .type = UnitType::LOSCHPANZER,
    .title = "Loschpanzer",
    .dayPicture = "Loschpanzer",
    .nightPicture = "LoschpanzerNight",
    .framesPerSecond = 1,
    .speed = 0.6,
    .state = UnitState::SPRAY,
    .placement = onRoad("I'm too far from \na ROAD, place \nme somewhere else!",
                        "I'm a transport/rescue vehicle with water \nspraying capabilities. I can drive through \n"
                        "GRASS & BRUSH fires unhindered."),
};

// clang-format off
constexpr PaceRule kPaces[] = {
    {TerrainTypes{ROAD, GRAVEL}, 1},
    {TerrainTypes{SAND}, 0.8},
    {TerrainTypes{GRASS}, 0.9},
    {TerrainState::CUT, 0.8},
    {TerrainState::DEAD, 0.8},
    {TerrainTypes{BUSH, CHAPARRAL}, 0.8},
    {TerrainTypes{WATER_SHALLOW}, 0.4},
};
// clang-format on

constexpr VehicleRules kRules{
    .ground = {.highestSlopeClass = 1, .roadBeatsSlope = true, .slopeFactor = 0.8, .steepClosing = Closing::Stays},
    .paces = kPaces,
    .waterIntensity = 1.1,
    .waterDiameter = 60,
    .motor = kOffRoadMotor,
    .blocked = "Terrain too thick, \nI can not go further!",
};

constexpr double kBubbleHeightPixels = 20;

} // namespace

Loschpanzer::Loschpanzer(UnitRegistry& registry, UnitOrigin origin)
    : Carrier(registry, kTraits, kRules, std::move(origin)) {}

void Loschpanzer::advanceTime() {
    if (isPlaced())
        bubble().setHeightAboveUnit(kBubbleHeightPixels);
    Carrier::advanceTime();
}

// Every copy has marked the unit at the end of the owner's path, so each takes it aboard, or sets it down, as it
// arrives there. Setting a passenger down leaves the tank in its plain mode, which the owner tells: a copy that came
// to the end before the owner's, and set its passenger down there, drives on again at the owner's next word, and
// arrives a second time with nobody aboard to set down. Ground that stops the tank short while the finger still
// draws leaves it far from the mark, which is then only the finger passing by, and which no copy has heard of: it
// fetches nobody from there.
void Loschpanzer::arrivedAtDestination() {
    const bool isStoppedShortOfTheFinger = isCollect() && route_.progress() < 1;
    Carrier::arrivedAtDestination();
    if (isStoppedShortOfTheFinger && !passenger())
        unmark();
    const UnitState before = state_;
    pickUpOrSetDown();
    if (state_ != before && speaksForUnit())
        sendUpdatedUnit(true);
}

bool Loschpanzer::isStoppedByFire(const TerrainCell& cell) const {
    return cell.type == TREE && isBurning(cell);
}

} // namespace outland
