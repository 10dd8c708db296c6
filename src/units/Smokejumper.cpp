#include "units/Smokejumper.h"

#include "core/GameContext.h"
#include "core/GameData.h"
#include "core/Geometry.h"
#include "core/Room.h"
#include "maps/Map.h"
#include "maps/TerrainCell.h"
#include "platform/Clock.h"
#include "units/CrewModes.h"
#include "units/SmokejumperPlane.h"
#include "units/UnitRegistry.h"

namespace outland {
namespace {

constexpr UnitTraits traitsAt(double speed) {
    return {.type = UnitType::SMOKEJUMPER,
            .title = "Smokejumper",
            .dayPicture = "Smokejumper",
            .nightPicture = "SmokejumperNight",
            .speed = speed,
            .state = UnitState::CUT,
            .turnsPicture = false,
            .placement = {.prompt = nullptr}};
}

constexpr UnitTraits kTraits = traitsAt(0.45);
constexpr UnitTraits kBackerTraits = traitsAt(0.54);

constexpr CrewMode kModes[] = {
    sawyersRunning(1),
    sawyersCutting({.burnt = 0.8, .grass = 0.5, .bush = 0.3, .tree = 0.075, .marsh = 0.3}),
};

constexpr CrewRules kRules{
    .ground = {.highestSlopeClass = 2,
               .roadBeatsSlope = true,
               .slopeFactor = 0.8,
               .hurriesOffMap = false,
               .callsOffPickup = GroundRules::CallsOff::Never},
    .modes = kModes,
    .orderPlayback = kSawyersPlayback,
};

constexpr int kParachuteFrame = 3;
constexpr int kInjuredFrame = 4;
constexpr double kFallSeconds = 5;
constexpr double kScaleAloft = 0.5;
constexpr double kInjurySeconds = 30;
constexpr double kDriftPixelsPerWind = 150;
constexpr double kFarthestLandingPixels = 2 * kDriftPixelsPerWind;

/// How much of the way down a jumper has drifted: it slows as it nears the ground.
double fallenShare(double fallenSeconds) {
    return ease(Easing::QuadOut, std::clamp(fallenSeconds / kFallSeconds, 0.0, 1.0));
}

} // namespace

Smokejumper::Smokejumper(UnitRegistry& registry, UnitOrigin origin)
    : Crew(registry, origin.isSmokejumperBacker ? kBackerTraits : kTraits, kRules, origin),
      plightSchedule_(context().clock.tweenClock()) {
    look_.hasStar = origin.isSmokejumperBacker;
    state_ = UnitState::ONBOARD;
}

// It is its plane that the player places.
void Smokejumper::initializeUnit() {
    Crew::initializeUnit();
    settle();
}

SmokejumperPlane* Smokejumper::plane() const {
    Unit* unit = registry().find(UnitType::SMOKEJUMPER_PLANE, id());
    return unit && !unit->isDoomed() ? dynamic_cast<SmokejumperPlane*>(unit) : nullptr;
}

void Smokejumper::board(SmokejumperPlane& plane) {
    plane.mark(*this);
    plane.takeAboard();
    state_ = UnitState::ONBOARD;
}

void Smokejumper::parachute(double fallenSeconds, std::optional<QPointF> landing) {
    if (SmokejumperPlane* ride = plane())
        ride->letGo();
    disable();
    state_ = UnitState::PARACHUTING;
    plight_ = Plight::Falling;
    landing_ = landing.value_or(position() + map().wind().windVector() * kDriftPixelsPerWind);
    showMode();
    const QPointF drift = landing_ - position();
    const double fallen = std::clamp(fallenSeconds, 0.0, kFallSeconds);
    // `rest` runs over what is left of the fall, and the drift slows over the whole of it, as the jumper nears the
    // ground.
    const auto descend = [this, from = position(), drift, fallen,
                          altitude = SmokejumperPlane::kDropAltitudePixels](double rest) {
        fallenSeconds_ = std::lerp(fallen, kFallSeconds, rest);
        const double share = fallenShare(fallenSeconds_);
        const Shadow onGround;
        jumpTo(from + drift * share);
        look_.scale = look_.shadow.scale = std::lerp(kScaleAloft, 1.0, share);
        look_.shadow.offset = QPointF(altitude, altitude) * (1 - share) + onGround.offset * share;
    };
    descend(0);
    sendUpdatedUnit(true);
    plightSchedule_.tween(
        {.duration = kFallSeconds - fallen, .easing = Easing::Linear, .onUpdate = descend, .onComplete = [this] {
             hasLanded();
         }});
}

// The owner's tells the others where it came down, which is where their copies come down too.
void Smokejumper::hasLanded() {
    // A look at the cell before it counts as landed, so that the landing itself cuts nothing.
    updateUnitOnNewTerrain();
    endPlight();
    enable();
    // Down beside the map, it boards its plane at once, and the others hear of that and not of a landing: a copy that
    // came down and boarded first would step off its plane again.
    if (!terrainUnderUnit_) {
        onLeavingMap();
        sendUpdatedUnit(true);
        return;
    }
    if (selectedMode() != UnitState::CUT)
        changeUnitState(UnitState::CUT);
    else
        sendUpdatedUnit(true);

    if (terrainUnderUnit_->type == TerrainType::TREE)
        sufferInjury();
    else if (terrainUnderUnit_->type == TerrainType::WATER_DEEP)
        callout("Really? What am I suppose\nto do now? Swim with\na chainsaw on my back?", Closing::Stays);
}

void Smokejumper::sufferInjury() {
    disable();
    plight_ = Plight::Injured;
    showMode();
    callout("Ouch! I fell on a\nTREE and injured myself!\n(30sec penalty delay)", Closing::Stays);
    const auto updatePenalty = [this](double share) {
        look_.countdownTag = QStringLiteral("%1s delay").arg(roundToInt(kInjurySeconds * (1 - share)));
    };
    updatePenalty(0);
    plightSchedule_.tween(
        {.duration = kInjurySeconds, .easing = Easing::Linear, .onUpdate = updatePenalty, .onComplete = [this] {
             endPlight();
             enable();
         }});
}

void Smokejumper::endPlight() {
    if (std::exchange(plight_, Plight::None) == Plight::None)
        return;
    plightSchedule_.cancel();
    if (state_ == UnitState::PARACHUTING)
        state_ = UnitState::CUT;
    look_.scale = 1;
    look_.shadow = {};
    look_.countdownTag.clear();
    showMode();
}

void Smokejumper::showMode() {
    Crew::showMode();
    if (plight_ == Plight::Falling)
        look_.icon.frame = look_.shadow.frame = kParachuteFrame;
    else if (plight_ == Plight::Injured)
        look_.icon.frame = kInjuredFrame;
}

void Smokejumper::disable(bool leaveAnimator) {
    Crew::disable(leaveAnimator);
    if (leaveAnimator)
        endPlight();
}

void Smokejumper::advanceTime() {
    if (plight_ == Plight::None)
        Crew::advanceTime();
}

void Smokejumper::updateUnitOnNewTerrain() {
    if (plight_ == Plight::None)
        Crew::updateUnitOnNewTerrain();
    else
        lookAtCell();
}

// Without its plane nothing fetches it, and it walks on as any crew, in its mode. It took the state of a jumper that
// waits to be fetched, and kept it back on the map on its owner's screen, while every other copy, which heard the
// owner's earlier word of its mode after its own step off the map, took up cutting again: for minutes.
void Smokejumper::onLeavingMap() {
    SmokejumperPlane* ride = plane();
    if (state_ == UnitState::ONBOARD || state_ == UnitState::PARACHUTING || !ride)
        return;
    state_ = UnitState::OFFSCREEN;
    ride->pickupUnit(*this);
}

void Smokejumper::onMouseDownUnit() {
    if (plight_ == Plight::None)
        Crew::onMouseDownUnit();
}

void Smokejumper::onMouseDownTargetPoint() {
    if (plight_ == Plight::None)
        Crew::onMouseDownTargetPoint();
}

// The wind is the commander's, and reaches each screen at its own moment: a jump just as it turned drifted elsewhere on
// the screens that had heard of the turn and those that had not. So every copy comes down where the owner's does.
void Smokejumper::writeUpdate(UnitUpdate& update) {
    Crew::writeUpdate(update);
    update.isSmokejumperBacker = origin_.isSmokejumperBacker;
    if (plight_ == Plight::Falling) {
        update.landingX = landing_.x();
        update.landingY = landing_.y();
        update.progress = fallenSeconds_ / kFallSeconds;
    }
}

// This copy may have jumped, or hit a tree, where its owner's did not. If it is still falling where its owner's came
// down beside the map, its plane fetches it there, as the owner's did.
void Smokejumper::readUpdate(const UnitUpdate& update) {
    const bool isFetchedFromTheFall = plight_ == Plight::Falling && update.state == UnitState::ONBOARD;
    if (update.state == UnitState::ONBOARD || route_.path().length() > 0)
        endPlight();
    Crew::readUpdate(update);
    SmokejumperPlane* ride = plane();
    if (isFetchedFromTheFall && ride) {
        jumpTo({update.x, update.y});
        ride->pickupUnit(*this);
    }
}

// A newcomer may hear of the jumper before its plane, which then takes it aboard when it comes. A copy that hears of a
// jump falls on from as far as the owner's has come while the word was on its way: at top speed that is a second of the
// game or more, and a copy that fell from the start came down that much later, apart from the owner's all the way.
void Smokejumper::afterUpdate(const UnitUpdate& update) {
    Crew::afterUpdate(update);
    look_.isVisible = state_ != UnitState::ONBOARD;
    SmokejumperPlane* ride = plane();
    if (ride && state_ == UnitState::ONBOARD)
        board(*ride);
    else if (plight_ == Plight::Falling && state_ != UnitState::PARACHUTING)
        hasLanded(); // The owner's was down first.
    else if (plight_ == Plight::None && state_ == UnitState::PARACHUTING)
        fallOnAsTheOwnersDoes(update);
}

// The owner's has jumped, and fell on meanwhile. A newcomer may hear of it in mid-fall, and a copy that fell from there
// for the whole of the fall still hung in the air when the owner's came down, until the word of that landing came: so
// it falls on from the time that the word says it has fallen, along the way from where the owner's jumped.
void Smokejumper::fallOnAsTheOwnersDoes(const UnitUpdate& update) {
    const std::optional<QPointF> landing = landingOf(update);
    const double fallen = std::clamp(update.progress, 0.0, 1.0) * kFallSeconds;
    if (const double share = fallenShare(fallen); landing && share < 1)
        jumpTo((position() - *landing * share) / (1 - share));
    parachute((landing ? fallen : 0) + gameSecondsSince(update), landing);
}

std::optional<QPointF> Smokejumper::landingOf(const UnitUpdate& update) const {
    if (!update.landingX || !update.landingY)
        return std::nullopt;
    // No wind drifts a jumper farther than this from where it jumped, wherever a copy of the plane has it jump from.
    const QPointF landing(*update.landingX, *update.landingY);
    if (distance(landing, position()) > kFarthestLandingPixels)
        return std::nullopt;
    return landing;
}

bool Smokejumper::showsUnitOnGround(const UnitUpdate& update) const {
    return state_ == UnitState::ONBOARD ? update.state != UnitState::ONBOARD : Crew::showsUnitOnGround(update);
}

} // namespace outland
