#include "maps/FireSimulation.h"

#include "core/Notices.h"
#include "core/Room.h"
#include "maps/CellPainter.h"
#include "maps/ChangedCells.h"
#include "maps/ResetWindow.h"
#include "maps/TerrainTraits.h"
#include "maps/TileGrid.h"
#include "maps/Wind.h"
#include "platform/Clock.h"
#include "platform/Random.h"

namespace outland {
namespace {

constexpr QPoint kNeighbours[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

// Chances are not capped at 1: these two get through retardant and through all but a thorough soaking.
constexpr double kChanceByHand = 1000;
constexpr double kChanceByEmber = 500;

constexpr double kChanceOnACliff = 0.001;
constexpr double kChancePerHeightUnit = 0.3 / 100;
constexpr double kRetardantFactor = 0.2;

constexpr double kFireSpeedRatio = 0.8;
constexpr double kSmoulderChance = 0.2;
constexpr double kWetBurnOutSpeed = 5;
constexpr double kEmberSecondsPerCellAtWind1 = 20;

/// The factor on burn times: fire runs uphill up to three times as fast, and creeps down as much slower.
double slopeFactorOf(double descent) {
    const double factor = 1 + std::min(4.0, std::abs(descent) / 30) / 2;
    return descent >= 0 ? factor : 1 / factor;
}

/// What the wind adds to the chance of spreading to a neighbour.
double windBonusOf(QPoint way, QPointF wind) {
    return QPointF::dotProduct(way, wind) / way.manhattanLength();
}

} // namespace

FireSimulation::FireSimulation(const GameContext& context, TerrainGrid& grid, TileGrid& tiles, CellPainter& painter,
                               ChangedCells& changed, const Wind& wind, const ResetWindow& resetWindow)
    : context_(context), grid_(grid), tiles_(tiles), painter_(painter), changed_(changed), wind_(wind),
      resetWindow_(resetWindow), levelDetails_(context.random), embers_(context.clock.tweenClock()), crackle_(context),
      timers_(context.clock.tweenClock()) {
    context.room.on<FireJump>(this, [this](const FireJump& jump) { fireJump(jump); });
}

void FireSimulation::setState(TerrainCell& cell, TerrainState state) {
    if (cell.state == state)
        return;
    if (isOnFire(cell))
        treesOnFire_.remove(cell);
    cell.state = state;
    if (isOnFire(cell)) {
        treesOnFire_.add(cell);
        changed_.addToTreesThatAreUpdated(cell);
    }
}

// A cell that has caught on the commander's screen alone, before it told of it, may still be cut: a member's crew cut
// it before that member heard of the fire, and the commander refused the cut, so the member's screen showed a cut
// where every other screen went on to burn, until the fire's word reached it a broadcast and two lines later.
bool FireSimulation::cutTree(TerrainCell& cell) {
    const bool isStanding = cell.state == TerrainState::NORMAL || cell.state == TerrainState::BURNT;
    if (!isStanding || cell.isCatchingTold || cell.type == TerrainType::BUILDING)
        return false;
    if (cell.isCatching) {
        cell.isCatching = false;
        --catchingCount_;
        context_.clock.tweenClock().cancel(cell.burnTween1);
    }
    setState(cell, TerrainState::CUT);
    changed_.addToTreesThatAreUpdated(cell);
    painter_.blitAround(cell);
    return true;
}

// Only a standing cell is scorched by a neighbour's fire, but every neighbour that burns or has burnt out scorched it.
void FireSimulation::uncut(TerrainCell& cell) {
    const auto hasBurnt = [this, &cell](QPoint way) {
        const TerrainCell* neighbour = grid_.cell(cell.position() + way);
        return neighbour && (neighbour->state == TerrainState::FIRE || neighbour->state == TerrainState::DEAD);
    };
    setState(cell, std::ranges::any_of(kNeighbours, hasBurnt) ? TerrainState::BURNT : TerrainState::NORMAL);
    changed_.addToTreesThatAreUpdated(cell);
}

void FireSimulation::treeCatchOnFire(TerrainCell& cell, const TerrainCell& source, double chance) {
    if (!passesIgnitionTest(cell, source, chance))
        return;
    chooseBurnTimes(cell, source);
    if (!context_.room.isGameMaster()) {
        initTreeOnFire(cell);
        return;
    }
    // The commander's cell burns when the room brings its broadcast back, as everybody's does, so that no screen is
    // more than the difference of two lines behind. Its fire spreads on time all the same: the timer starts now.
    cell.isCatching = true;
    ++catchingCount_;
    cell.burnTween1 = timers_.after(cell.burnTime1, [this, &cell] { treeCatchOnFireNearby(cell); });
    changed_.newTreesThatAreUpdated.add(cell);
}

void FireSimulation::takeEcho(TerrainCell& cell, TerrainState told) {
    if (told == TerrainState::DEAD && cell.isGoingOut)
        goOut(cell);
    else if (told == TerrainState::FIRE)
        burnCaught(cell);
}

void FireSimulation::burnCaught(TerrainCell& cell) {
    if (!cell.isCatching)
        return;
    cell.isCatching = cell.isCatchingTold = false;
    --catchingCount_;
    const Timeline& tweenClock = context_.clock.tweenClock();
    const bool isOver = !tweenClock.secondsLeft(cell.burnTween1) && !tweenClock.secondsLeft(cell.burnTween2);
    setState(cell, TerrainState::FIRE);
    treeBurnt(cell);
    if (isOver)
        treeDead(cell);
    if (cell.isHandLit)
        emit handLitFireShown();
}

bool FireSimulation::passesIgnitionTest(TerrainCell& cell, const TerrainCell& source, double chance) {
    if (cell.isCatching || (cell.state != TerrainState::NORMAL && cell.state != TerrainState::BURNT))
        return false;

    chance = std::max(chance, wind_.minFireChance()) + kChancePerHeightUnit * (cell.elevation - source.elevation);
    if (cell.impassableTerrainType == 3)
        chance = kChanceOnACliff;
    else if (cell.impassableTerrainType == 2)
        chance /= 2;

    // Soaked ground far downhill must not burn because its two negative factors cancel.
    const double fuel = std::max(0.0, cell.wetMultiplier) * traitsOf(cell.type).flammability;
    if (!(levelDetails_.nextChance() < chance * fuel * (cell.hasRetardant ? kRetardantFactor : 1)))
        return false;

    cell.isHandLit = chance == kChanceByHand;
    allFiresHaveBeenExtinguished_ = false;
    // The roll burns the retardant away. An ember's comes as it is thrown, seconds before the cell can catch, and the
    // others hear of where retardant lies from the commander alone: so the commander tells of the cell at once.
    if (cell.hasRetardant && context_.room.isGameMaster())
        changed_.newTreesThatAreUpdated.add(cell);
    cell.hasRetardant = false;
    return true;
}

void FireSimulation::chooseBurnTimes(TerrainCell& cell, const TerrainCell& source) {
    Random& random = context_.random;
    const double seconds = levelDetails_.nextBurnTime(cell.type) * wind_.windPower();
    if (cell.isHandLit) {
        cell.burnTime1 = random.randomizeNumber(1.0, seconds) * kFireSpeedRatio;
        cell.burnTime2 = cell.burnTime1 + 0.1;
        return;
    }
    const double base = seconds * kFireSpeedRatio * slopeFactorOf(source.elevation - cell.elevation);
    const bool smoulders = random.uniform() < kSmoulderChance;
    cell.burnTime1 = smoulders ? base * random.randomizeNumber(3, 10) : base;
    cell.burnTime2 = cell.burnTime1 + kFireSpeedRatio * (cell.waterCount > 0 ? 1 : base);
}

void FireSimulation::initTreeOnFire(TerrainCell& cell) {
    setState(cell, TerrainState::FIRE);
    cell.burnTween1 = timers_.after(cell.burnTime1, [this, &cell] { treeCatchOnFireNearby(cell); });
    treeBurnt(cell);
}

FireSimulation::Waits FireSimulation::waitsOf(const TerrainCell& cell) const {
    if (!isOnFire(cell) && !cell.isCatching)
        return {};
    const Timeline& tweenClock = context_.clock.tweenClock();
    return {tweenClock.secondsLeft(cell.burnTween1), tweenClock.secondsLeft(cell.burnTween2)};
}

void FireSimulation::resumeTreeOnFire(TerrainCell& cell, std::optional<double> spreadsIn) {
    setState(cell, TerrainState::FIRE);
    if (spreadsIn)
        cell.burnTween1 = timers_.after(*spreadsIn, [this, &cell] { treeCatchOnFireNearby(cell); });
    treeBurnt(cell);
}

void FireSimulation::treeBurnt(const TerrainCell& cell) {
    for (const QPoint way : kNeighbours) {
        TerrainCell* neighbour = grid_.cell(cell.position() + way);
        if (neighbour && neighbour->state == TerrainState::NORMAL) {
            setState(*neighbour, TerrainState::BURNT);
            painter_.blitIt(*neighbour);
            changed_.addToTreesThatAreUpdated(*neighbour);
        }
    }
}

void FireSimulation::treeCatchOnFireNearby(TerrainCell& cell) {
    // Only the commander's cell burns out by itself; the others hear of it. Each of them heard of the fire a moment
    // later, and its water lies a little apart, so a cell of its own would burn on after the commander's had gone out.
    const bool isGameMaster = context_.room.isGameMaster();
    if (isGameMaster) {
        const bool isHastened = cell.waterCount > 0;
        // The echo of its broadcast redraws a wet cell, and from then on the water hastens the burn-out too.
        if (isHastened)
            changed_.newTreesThatAreUpdated.add(cell);
        const double seconds = cell.burnTime2 / (isHastened ? kWetBurnOutSpeed : 1);
        cell.burnTween2 = timers_.after(seconds, [this, &cell] { treeDead(cell); });
    }

    const TextureTile* tile = tiles_.tileOf(cell);
    crackle_.countSpread(tile && tile->isAttached);

    if (!context_.room.isGameMaster())
        return;
    for (const QPoint way : kNeighbours) {
        if (TerrainCell* neighbour = grid_.cell(cell.position() + way))
            treeCatchOnFire(*neighbour, cell, wind_.baseFireChance() + windBonusOf(way, wind_.windVector()));
    }
    throwEmber(cell);
}

void FireSimulation::throwEmber(const TerrainCell& cell) {
    if (!levelDetails_.chanceOfFireJumpingBasedOnTerrain(grid_, cell, wind_.windSpeed()))
        return;
    const double cells = levelDetails_.getDistanceByWindSpeed(wind_.windSpeed());
    const double angle = wind_.windDirection() / Wind::kR2dRatio;
    const QPoint way(roundToInt(cells * std::cos(angle)), roundToInt(cells * std::sin(angle)));
    TerrainCell* target = grid_.cell(cell.position() + way);
    if (target && passesIgnitionTest(*target, cell, kChanceByEmber))
        context_.room.sendDataToServer(FireJump{cell.i, cell.j, target->i, target->j});
}

void FireSimulation::fireJump(const FireJump& jump) {
    const TerrainCell* source = grid_.cell(jump.fromTerrain_i, jump.fromTerrain_j);
    TerrainCell* target = grid_.cell(jump.toTerrain_i, jump.toTerrain_j);
    if (!source || !target)
        return;
    const double cells = distance(source->position(), target->position());
    // In still air an ember flies as in the lightest wind, so that it still lands.
    const double windSpeed = wind_.windSpeed() > 0 ? wind_.windSpeed() : 1;
    const double seconds = kEmberSecondsPerCellAtWind1 / windSpeed * cells;
    embers_.launch(source->corner(), target->corner(), seconds);
    if (context_.room.isGameMaster())
        timers_.after(seconds, [this, source, target] { treeCatchOnFire(*target, *source, kChanceByEmber); });
}

void FireSimulation::killTree(TerrainCell& cell) {
    Timeline& tweenClock = context_.clock.tweenClock();
    tweenClock.cancel(cell.burnTween1);
    tweenClock.cancel(cell.burnTween2);
    treeDead(cell);
}

// The commander's fire goes out on its screen when the room brings back the word of it, as on every other screen.
void FireSimulation::treeDead(TerrainCell& cell) {
    // A fire that the room has yet to bring back burns out as soon as it has burnt, since the others see it burn.
    if (cell.state == TerrainState::DEAD || cell.isCatching || cell.isGoingOut)
        return;
    if (!context_.room.isGameMaster()) {
        goOut(cell);
        return;
    }
    cell.isGoingOut = true;
    changed_.newTreesThatAreUpdated.add(cell);
}

void FireSimulation::goOut(TerrainCell& cell) {
    cell.isGoingOut = false;
    setState(cell, TerrainState::DEAD);
    painter_.blitAround(cell);
}

void FireSimulation::drawFire(QPointF point) {
    if (resetWindow_.isRecentlyResetGame())
        return;
    grid_.forEachAround(nearestCellPosition(point), -1, 0, [this](TerrainCell& cell) {
        if (!cell.isHandLit)
            treeCatchOnFire(cell, cell, kChanceByHand);
    });
    tiles_.blitTerrainArea();
}

void FireSimulation::takeOver() {
    for (TerrainCell* cell : treesOnFire_.oldestFirst())
        treeCatchOnFireNearby(*cell);
}

void FireSimulation::countTreesOnFire() {
    setLabel(QStringLiteral("%1 trees on fire").arg(treesOnFire_.size()));
    if (treesOnFire_.isEmpty() && catchingCount_ == 0 && !std::exchange(allFiresHaveBeenExtinguished_, true))
        context_.notices.createAlert(QStringLiteral("Excellent work!"),
                                     QStringLiteral("All fires have been extinguished!"));
}

void FireSimulation::clear() {
    timers_.cancel();
    for (TerrainCell& cell : grid_.cells())
        cell.isCatching = cell.isCatchingTold = cell.isGoingOut = false;
    catchingCount_ = 0;
    embers_.hideAll();
    while (!treesOnFire_.isEmpty())
        setState(treesOnFire_[0], TerrainState::NORMAL);
    allFiresHaveBeenExtinguished_ = true;
    setLabel({});
}

void FireSimulation::setLabel(const QString& label) {
    if (std::exchange(label_, label) != label)
        emit labelChanged();
}

} // namespace outland
