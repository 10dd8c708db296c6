#include "units/Civilian.h"

#include "core/Notices.h"
#include "core/Room.h"
#include "maps/Map.h"
#include "platform/Clock.h"
#include "units/Bystanders.h"
#include "units/UnitRegistry.h"

namespace outland {
namespace {

constexpr UnitTraits kTraits{
    .type = UnitType::CIVILIAN,
    .dayPicture = "Civilian",
    .nightPicture = "CivilianNight",
    .speed = 0.1,
    .turnsPicture = false,
    .isNeutral = true,
    .placement = {.promptClosing = Closing::Fades,
                  .ready = "Civilians are only ACTIVE \nwhen a ground unit is nearby."},
};

constexpr GroundRules kRules{.highestSlopeClass = 1, .slopeFactor = 0.6, .hurriesOffMap = false, .boastsOffMap = false};
constexpr Paces kPaces = strolling(0.75, 0.75);

constexpr double kEarshotPixels = 50;
constexpr double kMourningSeconds = 2;
constexpr int kIdleFrame = 0;
constexpr int kActiveFrame = 1;
constexpr int kDeadFrame = 2;

constexpr const char* kQuestions[] = {
    "There's a fire nearby?! Where should I go?",
    "I'm lost, can you show me the way out?",
    "Do I have to go? Fine, where to?",
    "Help me! Save me!",
    "Which way should I go?",
};

} // namespace

Civilian::Civilian(UnitRegistry& registry, UnitOrigin origin)
    : GroundUnit(registry, kTraits, kRules, std::move(origin)), ledBy_(userID()) {
    look_.isVisible = true;
}

void Civilian::advanceTime() {
    if (state_ == UnitState::DEAD)
        return;
    // Copies a few pixels apart step into the fire at other moments, or some not at all: the owner's copy alone
    // judges, and the others burn at its word.
    if (terrainUnderUnit_ && isBurning(*terrainUnderUnit_) && judgesItsFate()) {
        burn();
        tellOfJudgement();
        return;
    }
    checkIfGroundUnitNearby();
    GroundUnit::advanceTime();
}

// Whoever led the civilian last speaks for its way, but only the owner's word of its death counts on the other
// screens, or the commander's once the owner has left. So only those copies judge it: a copy that another player led
// into the fire died on that player's screen alone, and every other screen kept the civilian for good.
bool Civilian::judgesItsFate() const {
    return isMyUnit() || (context().room.isGameMaster() && registry().hasLeft(userID()));
}

// Anybody may lead a civilian, and its leader takes its own word back, so in a pause nobody might speak for it, and a
// copy that heard late of its last walk would stand off for the whole pause. Every screen has heard the same word of it
// last, so its sender tells where it stands; if that player has left, whoever judges its fate: the owner, or the
// commander once the owner has gone too.
bool Civilian::speaksInAPause() const {
    const Room& room = context().room;
    return ledBy_ == room.myUserID() || (!room.isInRoom(ledBy_) && judgesItsFate());
}

// The word that it has died does not say of what; the blast that this screen saw it caught in does.
void Civilian::dieAtWord() {
    if (isCaughtInBlast())
        die();
    else
        burn();
}

void Civilian::burn() {
    state_ = UnitState::DEAD;
    isDoomed_ = true;
    look_.icon.frame = kDeadFrame;
    map().camera().moveMapTo(position());
    disable();
    // The message is not the civilian's own call: a zombie or a carrier may still take the body within those 2 s,
    // and its reset cancels what the civilian scheduled. Only the end of the game cancels the message.
    Notices& notices = context().notices;
    context().clock.tweenClock().after(kMourningSeconds, [&notices] {
        notices.gameOverPanel(QStringLiteral("Civilian died!"), QStringLiteral("For now, keep playing!"));
    });
    schedule_.after(kMourningSeconds, [this] { reset(); });
}

void Civilian::checkIfGroundUnitNearby() {
    const bool isHelpNear = std::ranges::any_of(registry().unitList(), [this](const Unit* unit) {
        return isOrdinaryFirefighter(*unit) && unit->isAfield() &&
               distance(position(), unit->position()) < kEarshotPixels;
    });
    if (isHelpNear && !isGroundUnitNearBy_)
        calloutOneOf(kQuestions);
    setActive(isHelpNear);
}

void Civilian::setActive(bool isActive) {
    isGroundUnitNearBy_ = isActive;
    look_.icon.frame = isActive ? kActiveFrame : kIdleFrame;
}

void Civilian::enterCell(const TerrainCell& cell) {
    if (state_ == UnitState::NORMAL)
        pace_ = kPaces.on(cell, vicinity()).value_or(pace_);
}

void Civilian::arrivedAtDestination() {
    GroundUnit::arrivedAtDestination();
    callout("Arrived at destination!");
    setActive(false);
}

// Only an order gets it out of a fire at a walk. Without a firefighter near, the press is none, and nobody else
// hears of it, so its pace stays the one that every screen has.
void Civilian::onMouseDownUnit() {
    if (isGroundUnitNearBy_ || !isPlaced()) {
        wasOrderedHere_ = true;
        pace_ = 1;
    }
    if (!isGroundUnitNearBy_)
        return;
    if (isPlaced())
        startNewPath();
    cancelPickup();
}

void Civilian::onMouseDownTargetPoint() {
    if (!isGroundUnitNearBy_)
        return;
    wasOrderedHere_ = true;
    GroundUnit::onMouseDownTargetPoint();
}

void Civilian::readUpdate(const UnitUpdate& update) {
    const UnitState before = state_;
    GroundUnit::readUpdate(update);
    // Anybody may lead a civilian, but only its owner's copy judges whether it burns, and the commander speaks for
    // those whose owner has left: another's word that it has died is no order.
    const bool judgesItsFate = update.userID == userID() || update.userID == context().room.gameMasterID();
    if (state_ == UnitState::DEAD && !judgesItsFate)
        state_ = before;
    wasOrderedHere_ = false;
    ledBy_ = update.userID;
}

// The word that this client sends is, as far as it knows, the latest of the civilian.
void Civilian::writeUpdate(UnitUpdate& update) {
    GroundUnit::writeUpdate(update);
    ledBy_ = update.userID;
}

void Civilian::afterUpdate(const UnitUpdate& update) {
    GroundUnit::afterUpdate(update);
}

} // namespace outland
