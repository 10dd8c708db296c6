#include "units/Zombie.h"

#include "core/GameData.h"
#include "core/Kelvane.h"
#include "core/Room.h"
#include "maps/Map.h"
#include "platform/Clock.h"
#include "units/Bystanders.h"
#include "units/UnitRegistry.h"

#include <algorithm>
#include <vector>

namespace outland {
namespace {

constexpr UnitTraits kTraits{
    .type = UnitType::ZOMBIE,
    .dayPicture = "Zombie",
    .nightPicture = "ZombieNight",
    .speed = 0.2,
    .turnsPicture = false,
    .isNeutral = true,
};

constexpr GroundRules kRules{.hurriesOffMap = false, .copiesJudgePace = true};
constexpr Paces kPaces = strolling(0.05, 1);
constexpr TerrainTypes kWater{TerrainType::WATER_DEEP, TerrainType::WATER_SHALLOW};

constexpr double kScentPixels = 300;
constexpr double kCatchPixels = 15;
constexpr int kFramesBetweenWords = 15;
constexpr int kFramesBetweenCorrections = 2;
constexpr int kSteadyFrames = 5;   ///< A choice held for fewer frames flits.
constexpr double kStrayPixels = 4; ///< How far the commander's copy may go from where the others' stand by its word.
constexpr double kBubbleHeightPixels = 20;
constexpr double kToppledRadians = toRadians(80);
constexpr double kToppleSeconds = 1;

// Neither the effects volume nor the background quiets a zombie.
void blare(Kelvane& kelvane, Sound sound, double volume = 1) {
    kelvane.sounds().play(nameOf(sound), {.volume = volume});
}

} // namespace

Zombie::Zombie(UnitRegistry& registry, UnitOrigin origin) : GroundUnit(registry, kTraits, kRules, std::move(origin)) {
    bubble().setHeightAboveUnit(kBubbleHeightPixels);
}

void Zombie::initializeUnit() {
    GroundUnit::initializeUnit();
    if (origin_.hasPlacement)
        settle();
    toldPlace_ = position();
}

void Zombie::onMouseUpUnit() {
    if (isPlaced())
        GroundUnit::onMouseUpUnit();
    else
        settle();
    toldPlace_ = position();
}

// The commander's copy chooses whom to hunt and tells the others each time it chooses anew, and they hunt the same
// unit as they see it. Only the commander's judges a catch, and takes the unit off every screen, since copies a few
// pixels apart would each catch at other moments, or not at all.
void Zombie::advanceTime() {
    if (!isPlaced())
        return;
    Unit* prey = hunts() ? choosePrey(position()) : copysPrey();
    if (std::exchange(oldGroundUnit_, prey) != prey) {
        blare(context().kelvane, Sound::Zombie);
        prey_ = prey ? std::optional<Key>({prey->type(), prey->id()}) : std::nullopt;
        framesOnPrey_ = 0;
    } else {
        ++framesOnPrey_;
    }
    bool catches = false;
    if (prey) {
        lastSeenPrey_ = prey->position();
        const bool reaches = distance(position(), prey->position()) < kCatchPixels;
        catches = reaches && hunts();
        if (catches)
            take(*prey);
        else if (reaches)
            reached_ = Key{prey->type(), prey->id()};
        updateUnitOnNewTerrain();
        if (isInsideMap())
            moveAlong(toRadians(point_direction(position(), prey->position())), pace_);
    } else if (walkHeading_) {
        updateUnitOnNewTerrain();
        if (isInsideMap())
            moveAlong(*walkHeading_, pace_);
    }
    walkAsCopiesDo();
    // The word tells the zombie as it stands once the frame has taken its step: told from before the step, every copy
    // went on from there a frame behind the commander's, a pixel or three at top speed, on top of whatever else.
    if (catches)
        tellOfCatch();
    else
        tellOfPrey();
}

// Where several units move about it, the zombie's choice may flit from one to another and back with each step, and
// it goes nowhere, or slowly along the edge of one unit's scent, or round in a small ring. Its way then turns faster
// than any word could follow, so the commander names nobody, and every copy chooses for itself as the commander's does,
// by the same rule from where it stands: where the units stand alike on every screen, every copy goes the same way.
// Once a choice has held for a few frames, the others hear of it at most twice a second, by name, and hunt that unit;
// as soon as the zombie turns from it, they hear that it names nobody, and choose for themselves again.
// Whenever the commander's zombie has gone a few pixels from where the others' stand by its word, whether its pace has
// changed, or its prey or the units about it have moved otherwise on their screens, it tells them again.
void Zombie::tellOfPrey() {
    if (!hunts())
        return;
    ++framesSinceTold_;
    const bool strays =
        distance(position(), toldPlace_) > kStrayPixels && framesSinceTold_ >= kFramesBetweenCorrections;
    const bool choseAnew = steadyPrey() != toldPrey_ && framesSinceTold_ >= kFramesBetweenWords;
    const bool leavesNamed = toldPrey_ && prey_ != toldPrey_ && framesSinceTold_ >= kFramesBetweenCorrections;
    if (strays || choseAnew || leavesNamed)
        sendUpdatedUnit(true);
}

void Zombie::preyHeardOf(const Unit& unit) {
    if (hunts() && toldPrey_ == Key{unit.type(), unit.id()} && framesSinceTold_ >= kFramesBetweenCorrections)
        sendUpdatedUnit(true);
}

std::optional<Zombie::Key> Zombie::steadyPrey() const {
    return framesOnPrey_ >= kSteadyFrames ? prey_ : std::nullopt;
}

// The others' copies walk from where the last word put them toward the unit that it named, or the one that they choose
// for themselves, at the pace that it told of. The commander's keeps step with them, and a copy that may come to
// command does so from where it stands.
void Zombie::walkAsCopiesDo() {
    if (!hunts()) {
        toldPrey_ = named_;
        toldPlace_ = position();
        toldPace_ = pace_;
        toldCell_ = map().grid().terrainUnderPoint(position());
        return;
    }
    if (!isInsideMap(toldPlace_))
        return;
    const Unit* prey =
        toldPrey_ && toldPrey_ != toldReached_ ? registry().find(toldPrey_->first, toldPrey_->second) : nullptr;
    if (!prey || !prey->isAfield())
        prey = choosePrey(toldPlace_, toldReached_);
    if (!prey)
        return;
    if (distance(toldPlace_, prey->position()) < kCatchPixels)
        toldReached_ = Key{prey->type(), prey->id()};
    // As each copy does, by the ground of this screen: where fire or a cut has reached one screen before another, the
    // copies there go otherwise, and so does the commander's, which then tells them again.
    if (const TerrainCell* cell = map().grid().terrainUnderPoint(toldPlace_); cell && cell != toldCell_) {
        toldCell_ = cell;
        toldPace_ = kPaces.on(*cell, {map().grid(), toldPlace_}).value_or(toldPace_);
    }
    toldPlace_ += step(toRadians(point_direction(toldPlace_, prey->position())), toldPace_);
}

// The room gives each zombie to whoever commands as it rises, and it stays the room's: when the commander leaves or a
// reset passes the role on, the new commander hunts for it, so that one screen alone judges it at any time.
bool Zombie::speaksForUnit() const {
    return context().room.isGameMaster();
}

// The others' copies walk on after the unit that it caught until word of the catch reaches them, and then stand
// wherever they came to: at top speed a few pixels on, until the zombie next chose, seconds of the game later. So the
// commander tells them at once where its zombie stands, and whom it goes after next: in a crowd it takes up the next at
// once, and copies told to stand there until that choice had held for a few frames fell behind by that walk and a
// word's way, over ten pixels at top speed after each catch. Nor does a copy that comes within reach of its prey walk
// on after it: it goes on as the commander's does once it has caught, after the next by the same choice, and leaves the
// prey be until the word of the catch takes it off this screen.
void Zombie::tellOfCatch() {
    prey_.reset();
    if (Unit* next = choosePrey(position())) {
        blare(context().kelvane, Sound::Zombie);
        oldGroundUnit_ = next;
        prey_ = Key{next->type(), next->id()};
        framesOnPrey_ = kSteadyFrames;
    }
    sendUpdatedUnit(true);
}

void Zombie::take(Unit& prey) {
    callout("Gotchya!");
    blare(context().kelvane, Sound::Scream, 0.5);
    registry().surrender(prey);
}

Unit* Zombie::copysPrey() {
    if (named_ && named_ != reached_) {
        Unit* prey = registry().find(named_->first, named_->second);
        if (prey && prey->isAfield())
            return prey;
        screamIfCaught();
        named_.reset();
    }
    return walkHeading_ ? nullptr : choosePrey(position(), reached_);
}

// A prey that has gone from here while this copy was upon it is one that the owner's caught.
void Zombie::screamIfCaught() {
    if (prey_ && !registry().find(prey_->first, prey_->second) &&
        distance(position(), lastSeenPrey_) < kCatchPixels * 2)
        blare(context().kelvane, Sound::Scream, 0.5);
}

// Its path is of no use to anybody: a zombie follows none. What the others need is whom it hunts, and where that one
// stood on the owner's screen, for a screen that has not heard of that unit yet.
void Zombie::writeUpdate(UnitUpdate& update) {
    GroundUnit::writeUpdate(update);
    if (isDoomed_)
        update.state = UnitState::DEAD;
    update.points.clear();
    toldPrey_ = steadyPrey();
    toldPlace_ = position();
    toldPace_ = pace_;
    toldCell_ = map().grid().terrainUnderPoint(position());
    toldReached_.reset();
    framesSinceTold_ = 0;
    if (Unit* prey = toldPrey_ ? registry().find(toldPrey_->first, toldPrey_->second) : nullptr) {
        update.points = {position(), prey->position()};
        update.pickupType = prey->type();
        update.pickupID = prey->id();
    }
}

// A zombie is alive in every state that its owner's copy has; its death comes in the word that it has died.
void Zombie::readUpdate(const UnitUpdate& update) {
    GroundUnit::readUpdate(update);
    if (std::exchange(state_, UnitState::NORMAL) == UnitState::DEAD)
        topple();
}

void Zombie::afterUpdate(const UnitUpdate& update) {
    GroundUnit::afterUpdate(update);
    route_.clear();
    targetPoint_.isShown = false;
    // The word that tells where the zombie caught comes right after the catch, before this copy has seen it.
    screamIfCaught();
    prey_.reset();
    named_.reset();
    walkHeading_.reset();
    reached_.reset();
    oldGroundUnit_ = nullptr;
    if (update.points.empty())
        return;
    // By the time that the word comes, a unit on its way has gone on from where the commander's screen had it, often
    // out of reach of that place: the word names the unit, and the place tells only where to go if it is not here.
    const Unit* named =
        update.pickupType && update.pickupID ? registry().find(*update.pickupType, *update.pickupID) : nullptr;
    if (named && named->isAfield() && isHunted(*named))
        named_ = Key{named->type(), named->id()};
    else
        walkHeading_ = toRadians(point_direction(position(), update.points.back()));
}

// The first within scent, or the first after it that is closer: a zombie does not look further than that. Each screen
// holds the units in the order that it heard of them, so they are taken in the order of their names, which every
// screen shares, and a copy that chooses for itself chooses as the commander's does.
Unit* Zombie::choosePrey(QPointF from, const std::optional<Key>& caught) const {
    std::vector<Unit*> scented;
    for (Unit* unit : registry().unitList()) {
        if (unit->isAfield() && isHunted(*unit) && distance(from, unit->position()) < kScentPixels &&
            caught != Key{unit->type(), unit->id()})
            scented.push_back(unit);
    }
    std::ranges::sort(scented, {}, [](const Unit* unit) { return std::pair(unit->type(), unit->id()); });
    Unit* first = nullptr;
    for (Unit* unit : scented) {
        if (!first)
            first = unit;
        else if (distance(from, unit->position()) < distance(from, first->position()))
            return unit;
    }
    return first;
}

void Zombie::enterCell(const TerrainCell& cell) {
    pace_ = kPaces.on(cell, vicinity()).value_or(pace_);
    const bool drowns = kWater.contains(cell.type) && dryStateOf(cell) == TerrainState::NORMAL;
    // Copies a few pixels apart reach the water's edge or the fire at other moments, or some not at all.
    if (isDoomed_ || !hunts() || !(drowns || isBurning(cell)))
        return;
    topple();
    sendUpdatedUnit(true);
}

void Zombie::topple() {
    isDoomed_ = true;
    blare(context().kelvane, Sound::Zombie);
    schedule_.tween({.duration = kToppleSeconds,
                     .onUpdate = toward(look_.rotation, kToppledRadians),
                     .onComplete = [this] { reset(); }});
}

} // namespace outland
