#include "maps/Map.h"

#include "core/Notices.h"
#include "core/Room.h"
#include "maps/Smoothing.h"
#include "platform/Clock.h"
#include "platform/Random.h"

namespace outland {
namespace {

constexpr double kTickSeconds = 1;
constexpr double kGameSecondsBetweenIgnitions = 2;

// Due times on a timeline are sums of frames, which are not exact in binary.
constexpr double kToleranceSeconds = 1e-3;

} // namespace

Map::Map(const GameContext& context, const Assets& assets)
    : context_(context), tiles_(context.osType), relief_(grid_), preview_(grid_, relief_),
      painter_(context, assets, grid_, tiles_, relief_, preview_), changedCells_(grid_), wind_(context),
      fire_(context, grid_, tiles_, painter_, changedCells_, wind_, resetWindow_),
      drops_(context, grid_, painter_, fire_, changedCells_),
      sync_(context, grid_, relief_, preview_, painter_, fire_, drops_, changedCells_, resetWindow_),
      camera_(context.clock), input_(camera_, fire_), magnifier_(context, camera_),
      particles_(context.clock, fire_.treesOnFire(), wind_, camera_), timerUpdateMap_(context.clock.realTime()) {
    connect(&camera_, &Camera::showVisibleGrid, this, &Map::showVisibleGrid);
    // The flames of a stroke show in full as soon as it burns.
    connect(&fire_, &FireSimulation::handLitFireShown, &particles_, &Particles::refill);
    // Whatever the commander sends after these is of the game that it plays now.
    context.room.on<ResetGame>(this, [this](const ResetGame&, const QString& senderID) {
        if (senderID == context_.room.gameMasterID())
            resetWindow_.close();
    });
    context.room.on<NewIC>(this, [this](const NewIC&) { resetWindow_.close(); });
}

void Map::mapDataLoaded(StoredGrid stored, std::function<void()> onDrawn) {
    dropCells();
    stored.fillGaps(context_.random);
    if (stored.doNormalize)
        smoothVariants(stored, context_.random);
    grid_.setUp(stored);
    stored = {};
    tiles_.newGrid(grid_.columnCount(), grid_.rowCount());
    relief_.drawMapRelief();
    timerUpdateMap_.every(kTickSeconds, [this] { updateMap(); });
    lastSentRealTime_ = context_.clock.realTime().now();
    lastSentGameTime_ = lastCutsSentGameTime_ = context_.clock.tweenClock().now();
    timerUpdateMap_.every(Clock::kFrameSeconds, [this] { sendCellsIfDue(); });

    painter_.drawMap([this, onDrawn = std::move(onDrawn)] {
        tiles_.blitTerrainArea();
        camera_.maximizeMap({grid_.terrainWidth(), grid_.terrainHeight()});
        particles_.start();
        context_.notices.removePanel();
        emit drawn();
        if (onDrawn)
            onDrawn();
    });
}

void Map::clear() {
    dropCells();
    wind_.stopRandomWind();
    painter_.setNight(false);
    lineDots_ = {};
    emit cleared();
}

void Map::reset() {
    resetWindow_.open();
    sync_.stopSendingToNewcomers();
    particles_.clear();
    fire_.clear();
    drops_.clear();
    restoreCells();
    changedCells_.treesThatAreUpdated.clear();
    painter_.refreshTerrain();
    tiles_.showWholeGrid();
    tiles_.blitTerrainArea();
    lineDots_ = {};
    camera_.maximizeMap({grid_.terrainWidth(), grid_.terrainHeight()});
    // Everybody tells the room so: what one sends after it, such as the new commander's wind, is of the new game.
    context_.room.sendDataToServer(ResetGame{});
    if (context_.room.isGameMaster())
        wind_.randomWind();
    else
        wind_.stopRandomWind();
    emit wasReset();
}

void Map::showVisibleGrid(bool showAll) {
    if (showAll)
        tiles_.showWholeGrid();
    else
        tiles_.showVisibleGrid(camera_.viewport());
}

void Map::updateMap() {
    tiles_.blitTerrainArea();
    fire_.countTreesOnFire();
}

// The commander's fires leave once a second, or every other second of game time when the game runs faster; a member
// ticks once a second, or once a second of game time, and sends its cuts at every other. With the relay's delay the
// others hear of a fire or a cut well within five seconds of game time, and at top speed a record carries two seconds
// of the front, not one, for half the records. The commander's own cuts are fewer, and go at each second between.
void Map::sendCellsIfDue() {
    const double realTime = context_.clock.realTime().now();
    const double gameTime = context_.clock.tweenClock().now();
    const bool isCommander = context_.room.isGameMaster();
    const double gameSeconds = isCommander ? kGameSecondsBetweenIgnitions : kTickSeconds;
    if (realTime - lastSentRealTime_ < kTickSeconds - kToleranceSeconds &&
        gameTime - lastSentGameTime_ < gameSeconds - kToleranceSeconds) {
        // The commander's cuts go at each second of game time between.
        if (isCommander && gameTime - lastCutsSentGameTime_ >= kTickSeconds - kToleranceSeconds) {
            lastCutsSentGameTime_ = gameTime;
            sync_.sendNewCutsToServer();
        }
        return;
    }
    lastSentRealTime_ = realTime;
    lastSentGameTime_ = lastCutsSentGameTime_ = gameTime;
    sync_.sendNewTreesToServer();
}

void Map::dropCells() {
    emit aboutToClear();
    timerUpdateMap_.cancel();
    resetWindow_.close();
    fire_.clear();
    drops_.clear();
    sync_.clear();
    changedCells_.clear();
    grid_.clear();
    tiles_.removeGrid();
    particles_.clear();
    magnifier_.closeMinimap();
    input_.setFireSelected(false);
}

void Map::restoreCells() {
    std::vector<TerrainCell*> retyped;
    for (TerrainCell& cell : grid_.cells()) {
        if (std::exchange(cell.type, cell.originalType) != cell.originalType)
            retyped.push_back(&cell);
        fire_.setState(cell, TerrainState::NORMAL);
        cell.layerID = cell.originalLayerID;
        cell.waterCount = 0;
        cell.wetMultiplier = 1;
        cell.hasRetardant = false;
        cell.isHandLit = false;
        if (cell.type == TerrainType::BUILDING)
            cell.stateID = static_cast<std::uint8_t>(context_.random.randomizeNumber(1, 19));
    }
    // Afterwards, because a cell's relief depends on the types around it.
    relief_.drawMapRelief(retyped);
}

} // namespace outland
