#include "units/Crew.h"

#include "core/Kelvane.h"
#include "maps/Map.h"
#include "platform/Random.h"

namespace outland {
namespace {

constexpr int kWorkingFrame = 0;
constexpr int kRunningFrame = 1;
constexpr int kHeldByFireFrame = 2;
constexpr double kSeldomChance = 3.0 / 11;

constexpr const char* kTreeComplaints[] = {
    "These dense trees\n are slow to \ncut through!",
    "Is there an \neasier path?",
    "A bulldozer would \nbe nice right \nabout now!",
    "I'm a lot faster \ncutting grasslands \nor bushes!",
    "I hope I don't \nhave to cut much more \nof this dense forest.",
};

} // namespace

Crew::Crew(UnitRegistry& registry, const UnitTraits& traits, const CrewRules& rules, UnitOrigin origin)
    : GroundUnit(registry, traits, rules.ground, std::move(origin)), rules_(rules), selectedMode_(traits.state) {}

const CrewMode* Crew::mode() const {
    const auto mode = std::ranges::find(rules_.modes, state_, &CrewMode::state);
    return mode == rules_.modes.end() ? nullptr : &*mode;
}

std::vector<UnitCommand> Crew::ownCommands() {
    std::vector<UnitCommand> commands;
    for (const CrewMode& mode : rules_.modes) {
        commands.push_back({.kind = UnitCommand::Kind::Radio,
                            .label = QString::fromLatin1(mode.label),
                            .isSelected = mode.state == selectedMode_,
                            .run = [this, state = mode.state] { changeUnitState(state); }});
    }
    return commands;
}

// A dying crew takes no more orders: it would work again in its last moments, and its copies are dying too.
void Crew::changeUnitState(UnitState state) {
    if (!isPlaced() || isDoomed_)
        return;
    state_ = selectedMode_ = state;
    showMode();
    if (state == UnitState::SPRAY)
        spray(mode()->nozzle);
    else
        stopWater();
    onModeChanged();
    sendUpdatedUnit(true);
}

void Crew::showMode() {
    look_.icon.frame = state_ == UnitState::NORMAL ? kRunningFrame : kWorkingFrame;
}

void Crew::enterCell(const TerrainCell& cell) {
    const CrewMode* current = mode();
    if (!current)
        return;
    // Each new cell shows the crew at its work again, so that one which fire held back does not look held as it
    // walks on.
    showMode();
    if (state_ == UnitState::SPRAY)
        spray(current->nozzle);
    pace_ = current->paces.on(cell, vicinity()).value_or(pace_);
    if (isBurning(cell)) {
        stopAtFire();
        if (!current->seldomComplains || context().random.uniform() < kSeldomChance)
            complainOfFire(state_ == UnitState::SPRAY ? Holding::Hose : Holding::Tools);
    }
    if (state_ == UnitState::CUT) {
        complainOfTrees(cell);
        // Every copy stands a little apart from its owner's, so the owner's alone cuts, and tells the others where.
        if (speaksForUnit())
            cutFireLine();
    }
}

// Its owner's has cut there already, and told of it.
void Crew::takeUpWorkIn(const TerrainCell&) {
    const CrewMode* current = mode();
    if (current && current->state == UnitState::SPRAY)
        spray(current->nozzle);
}

void Crew::stopAtFire() {
    look_.icon.frame = kHeldByFireFrame;
}

// A crew on foot turns back to where it last stood well, and a copy a little apart would turn back from a place of its
// own: only the owner's judges a cliff, and tells the others.
bool Crew::copiesJudgeSlopes() const {
    return !rules_.isOnFoot && GroundUnit::copiesJudgeSlopes();
}

bool Crew::stopAtSlope() {
    if (!rules_.isOnFoot)
        return GroundUnit::stopAtSlope();
    arrivedAtDestination();
    const bool turnsBack = returnToLastGoodTerrain();
    if (turnsBack)
        callout("That's a cliff!\nMust find another way!");
    sendUpdatedUnit(true);
    return turnsBack;
}

// Off the map there is no ground to set the nozzle by, so it stays as it was. The disc lies around the cell that the
// crew stands in, not around where within it the crew stands: a copy takes up the work wherever it is in the cell
// when word comes, a newcomer's wherever the owner's stands by then, and each would wet a disc a cell apart.
void Crew::spray(const CrewMode::Nozzle& nozzle) {
    if (terrainUnderUnit_)
        sprayDiameter_ = terrainUnderUnit_->type == TerrainType::TREE ? nozzle.diameterAmongTrees : nozzle.diameter;
    sprayWater(sprayDiameter_.value_or(nozzle.diameterUnset), nozzle.intensity,
               terrainUnderUnit_ ? std::optional(terrainUnderUnit_->corner()) : std::nullopt);
}

void Crew::complainOfTrees(const TerrainCell& cell) {
    const auto isTree = [](const TerrainCell* candidate) { return candidate && candidate->type == TerrainType::TREE; };
    if (rules_.complainsOfTrees && isTree(&cell) && !isBurning(cell) && !isTree(terrainUnderUnitPrevious_))
        calloutOneOf(kTreeComplaints);
}

// The cells between which the crew stands: two by two, or fewer where it stands exactly on a cell's edge.
QRect Crew::blade() const {
    return {floorCellPosition(position()), -floorCellPosition(-position())};
}

// The others hear of the cut with the next broadcast of changed cells.
void Crew::cutFireLine() {
    const QRect cells = blade();
    for (int i = cells.left(); i <= cells.right(); ++i) {
        for (int j = cells.top(); j <= cells.bottom(); ++j) {
            TerrainCell* cell = map().grid().cell(i, j);
            if (cell && map().fire().cutTree(*cell))
                map().changedCells().newTreesThatAreUpdated.add(*cell);
        }
    }
}

void Crew::arrivedAtDestination() {
    GroundUnit::arrivedAtDestination();
    const CrewMode* current = mode();
    callout(current && current->arrival ? current->arrival : rules_.arrival);
}

void Crew::playOrderSound() {
    const CrewMode* current = mode();
    context().kelvane.playEffect((current ? *current : rules_.modes.front()).orderSound, rules_.orderPlayback);
}

void Crew::readUpdate(const UnitUpdate& update) {
    const CrewMode* before = mode();
    GroundUnit::readUpdate(update);
    const CrewMode* after = mode();
    modeChangedByUpdate_ = before && after && before != after;
    showMode();
}

// A new mode reaches a copy as it took effect on its owner's screen, so that every copy wets and dries the same ground.
void Crew::afterUpdate(const UnitUpdate& update) {
    GroundUnit::afterUpdate(update);
    if (!std::exchange(modeChangedByUpdate_, false))
        return;
    if (state_ == UnitState::SPRAY)
        spray(mode()->nozzle);
    else
        stopWater();
}

} // namespace outland
