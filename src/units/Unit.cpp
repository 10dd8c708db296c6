// A unit's life and looks. Its orders, its updates and its carrying each have a file beside this one.

#include "units/Unit.h"

#include "core/Kelvane.h"
#include "maps/Map.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "units/UnitRegistry.h"

#include <utility>

namespace outland {
namespace {

constexpr double kPulseHalfSeconds = 0.2;
constexpr int kPulseHalves = 12;
constexpr double kDeathPulseScale = 1.3;

// Other players' dots dim one after the other, so that one's own paths stand out.
constexpr double kForeignDotAlpha = 0.4;
constexpr double kDotFadeSeconds = 1;
constexpr double kDotStaggerSeconds = 0.02;

} // namespace

Unit::Unit(UnitRegistry& registry, const UnitTraits& traits, UnitOrigin origin)
    : origin_(std::move(origin)), state_(traits.state), route_(traits.isAirUnit ? kAirDots : kGroundDots, traits.speed),
      schedule_(registry.context().clock.tweenClock()), registry_(registry), traits_(traits),
      bubble_(*this, registry.map().camera(), registry.context().clock.tweenClock()) {
    // The marker's position below is copied from position_, so the unit has to be put in its place
    // first.
    jumpTo(origin_.position);
    look_.isVisible = isMyUnit();
    look_.icon.framesPerSecond = traits.framesPerSecond;
    if (!traits.isNeutral)
        look_.nameTag = playerName();
    targetPoint_.position = position_;
    addNewPointType({kTargetNormal});
    showPointType(kTargetNormal);
}

const GameContext& Unit::context() const {
    return registry_.context();
}

Map& Unit::map() const {
    return registry_.map();
}

void Unit::initializeUnit() {
    toggleNight();
    callout(traits_.placement.prompt, traits_.placement.promptClosing);
}

void Unit::toggleNight() {
    look_.icon.name = QString::fromLatin1(map().painter().isNight() ? traits_.nightPicture : traits_.dayPicture);
}

void Unit::advanceFrame() {
    // Taken before the unit moves, so that poseAt can draw it anywhere between the last frame's
    // pose and the new one.
    look_.previous = {position(), look_.rotation};
    if (isEnabled_)
        advanceTime();
    // The exchange clears the flag even when isCollect_ is false, so a request to tell lasts for
    // one frame at most.
    if (std::exchange(isDrawingToTell_, false) && isCollect_)
        sendUpdatedUnit(isNewLinepath_ || leavesCopiesBehind());
}

// With leaveAnimator false the unit loses its path and marker but stays enabled, so advanceFrame
// goes on calling advanceTime.
void Unit::disable(bool leaveAnimator) {
    if (leaveAnimator)
        isEnabled_ = false;
    stopDrawing();
    route_.clear();
    targetPoint_.isShown = false;
}

// Takes the unit out of play once; a second call finds isInPlay_ false and does nothing. Both the
// unit's own mark and its carrier's are undone before the registry lets it go.
void Unit::reset() {
    if (!std::exchange(isInPlay_, false))
        return;
    disable();
    schedule_.cancel();
    bubble_.close();
    unmark();
    if (carrier_)
        carrier_->unmark();
    registry_.withdraw(*this);
}

void Unit::die() {
    // pulseAway sets isDoomed_, so a unit that is already pulsing away neither screams again nor
    // starts a second countdown to its reset.
    if (isDoomed_)
        return;
    state_ = UnitState::DEAD;
    context().kelvane.playEffectInAnyCase(Sound::Scream, {.volume = 0.5});
    pulseAway(kDeathPulseScale);
    if (isMyUnit())
        map().camera().moveMapTo(position());
}

void Unit::catchBlast() {
    // Noted ahead of the check, so that a copy which doesn't judge its own fate still remembers
    // the blast.
    isCaughtInBlast_ = true;
    if (!judgesItsFate() || isDoomed_)
        return;
    die();
    tellOfJudgement();
}

// A copy that hears of its owner's crash a moment after it comes off the map as the owner's does, else it stood there
// on every other screen for the word's way, a second of the game at top speed, after the owner's had gone.
void Unit::pulseAway(double peakScale, double pulsedSeconds) {
    isDoomed_ = true;
    schedule_.tween(
        {.duration = kPulseHalfSeconds, .passes = kPulseHalves, .onUpdate = toward(look_.scale, peakScale)});
    // The whole pulse takes 12 times 0.2, or 2.4 seconds. A copy told that 1 second has passed
    // resets after 1.4, and one told of 3 seconds has a wait of 0 rather than a negative one.
    schedule_.after(std::max(0.0, kPulseHalfSeconds * kPulseHalves - pulsedSeconds), [this] { reset(); });
}

// The line is drawn anew when the unit enters another cell, and on every look while it is off the
// map, where there is no cell to compare.
void Unit::lookAtCell() {
    terrainUnderUnitPrevious_ = std::exchange(terrainUnderUnit_, map().grid().terrainUnderPoint(position()));
    if (!terrainUnderUnit_ || terrainUnderUnit_ != terrainUnderUnitPrevious_)
        drawLine();
    if (isMyUnit())
        bubble_.checkIfUnitIsInFrame();
}

void Unit::followPath(double pace) {
    const LinePath& path = route_.path();
    if (path.length() == 0)
        return;
    // Kept even after the path is done, as the pace at which the unit last followed one.
    paceOnPath_ = pace;
    route_.advance(context().clock.gameSpeed() * pace);
    moveTo(path.pointAt(route_.progress()));
    heading_.aimAt(path.headingAt(route_.progress()).value_or(0));
    if (route_.progress() < 1)
        return;
    // The place is noted before arrivedAtDestination, which clears the route and may be overridden
    // to do more.
    if (isCollect_)
        caughtUpAt_ = position();
    arrivedAtDestination();
}

// The displacement of one frame along a heading in radians; it grows with the game's speed just as
// followPath's advance does.
QPointF Unit::step(double radians, double pace) const {
    return QPointF(std::cos(radians), std::sin(radians)) * route_.speed() * context().clock.gameSpeed() * pace;
}

bool Unit::isInsideMap(QPointF point, double marginPixels) const {
    const auto isInside = [=](double value, double size) {
        // Both bounds are excluded: with a margin of 10, a value of -5 is inside and -10 is not. A
        // negative margin would shrink the area instead.
        return value > -marginPixels && value < size + marginPixels;
    };
    return isInside(point.x(), map().grid().terrainWidth()) && isInside(point.y(), map().grid().terrainHeight());
}

void Unit::arrivedAtDestination() {
    route_.clear();
    targetPoint_.isShown = false;
}

void Unit::rotateUnitAlongPath() {
    // The heading turns even for units whose picture does not, since other code reads it through
    // heading().
    heading_.step();
    if (traits_.turnsPicture)
        look_.rotation = heading();
}

Pose Unit::poseAt(double frameFraction) const {
    const Pose& from = look_.previous;
    // The remainder picks the shorter way round: from 3.0 to -3.0 radians the plain difference is
    // -6.0, but the turn becomes about 0.28, so the picture doesn't spin backwards through a whole
    // circle.
    const double turn = std::remainder(look_.rotation - from.rotation, 2 * std::numbers::pi);
    return {from.position + (position() - from.position) * frameFraction, from.rotation + turn * frameFraction};
}

std::span<const QPointF> Unit::dots() const {
    const auto ahead = route_.pointsAhead();
    // An empty span is returned as it is, because size() is unsigned and taking 1 from 0 would
    // wrap round.
    return ahead.empty() ? ahead : ahead.first(ahead.size() - 1); // The marker stands on the last point.
}

double Unit::dotAlpha(std::size_t index) const {
    if (speaksForUnit())
        return 1;
    // Dots already passed are added in, so a dot keeps its number, and with it its moment to fade,
    // while the unit moves along. Number 50 starts to dim 50 times 0.02, or 1 second, after
    // dotsShownAt_, and reaches 0.4 a second later.
    const auto pointIndex = static_cast<double>(route_.path().passedCount(route_.progress()) + index);
    const double fading = context().clock.tweenClock().now() - dotsShownAt_ - kDotStaggerSeconds * pointIndex;
    return std::lerp(1.0, kForeignDotAlpha, ease(Easing::QuadOut, std::clamp(fading / kDotFadeSeconds, 0.0, 1.0)));
}

void Unit::addNewPointType(AtlasPicture picture, bool reachesForward) {
    pointTypes_.push_back({.picture = std::move(picture), .reachesForward = reachesForward});
}

// A name that was not added before is still stored, but gets an empty picture and does not reach
// forward.
void Unit::showPointType(const QString& name) {
    const auto type = std::ranges::find(pointTypes_, name, [](const Decal& decal) { return decal.picture.name; });
    const bool isKnown = type != pointTypes_.end();
    targetPoint_.pointName = name;
    targetPoint_.picture = isKnown ? type->picture : AtlasPicture{};
    targetPoint_.reachesForward = isKnown && type->reachesForward;
}

// No class that keeps this rule has the pump's picture, so their marker vanishes over deep water.
void Unit::updatePointTypeByTerrain() {
    const bool isOverWater = map().grid().terrainTypeUnderPoint(targetPoint_.position, TerrainType::WATER_DEEP);
    showPointType(isOverWater ? QStringLiteral("targetHelicopterWaterPump") : kTargetNormal);
}

void Unit::callout(const char* text, Closing closing, std::optional<QPointF> at) {
    // Null text is allowed and says nothing, which lets initializeUnit pass on a prompt that a
    // class has left out. Apart from civilians, units speak only on their owner's screen.
    if (text && isInPlay_ && (isMyUnit() || type() == UnitType::CIVILIAN))
        bubble_.say(QString::fromUtf8(text), closing, at);
}

// Needs at least one text: with none, the upper bound would be -1 and there would be nothing to
// index.
void Unit::calloutOneOf(std::span<const char* const> texts) {
    callout(texts[context().random.randomizeNumber(0, static_cast<int>(texts.size()) - 1)]);
}

std::vector<UnitCommand> Unit::commands() {
    // A class's own commands come first, so Dismiss stands last in the list.
    std::vector<UnitCommand> commands = ownCommands();
    commands.push_back({.label = QStringLiteral("Dismiss"), .icon = QStringLiteral("iconTrash"), .run = [this] {
                            registry_.dismiss(*this);
                        }});
    return commands;
}

void Unit::showCommands() {
    // Units without a title have no command menu, nor do those of other players.
    if (traits_.title && isMyUnit())
        registry_.commandHolder().show(*this);
}

} // namespace outland
