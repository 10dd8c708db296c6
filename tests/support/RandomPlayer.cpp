/*
 * Plays by weighted chance: `act` draws a deed, which either finishes at once or queues the points
 * of a stroke. `moveFinger` then takes the queue forward point by point, and `act` does nothing
 * until it is empty. All chance comes from the shared `choices_`, so the order of the draws
 * decides how a game goes.
 */
#include "support/RandomPlayer.h"

#include "support/TestMap.h"
#include "units/Unit.h"

namespace outland::test {

// Enlarges the sketch to the wanted side, each letter becoming a patch. One count serves both
// directions, so the sketch must be as high as it is wide.
StoredGrid variedGround(int side) {
    const StoredGrid sketch = sketchedGrid(
        {"TTbb=\"\"c", "TTTb=\"cc", "mTTl=H\"b", "~.bT=:TT", "W~.\"=TT^", "WW~\"=bTT", "WW~.=\"bT", "W~mH=\"\"\""});
    const int patchCount = static_cast<int>(sketch.columns.size());
    StoredGrid ground = flatGrid(side, side);
    for (int i = 0; i < side; ++i) {
        for (int j = 0; j < side; ++j) {
            // Integer division picks the patch: with 8 patches and a side of 80, column 25 takes
            // sketch column 25 * 8 / 80 = 2.
            ground.columns[i][j].type = sketch.columns[i * patchCount / side][j * patchCount / side].type;
            // The summit lies one column beyond the last, halfway down. The ground falls by 50 a
            // cell, from 350 at the edge to 0 at 8 cells from the summit.
            ground.columns[i][j].elevation = std::max(0.0, 400 - 50 * distance(QPoint(i, j), QPoint(side, side / 2)));
        }
    }
    return ground;
}

void RandomPlayer::act() {
    struct Deed {
        void (RandomPlayer::*perform)();
        int weight;
    };
    static constexpr Deed kAnybody[] = {
        {&RandomPlayer::handleUnit, 100}, {&RandomPlayer::buyUnit, 50},      {&RandomPlayer::giveCommand, 40},
        {&RandomPlayer::lookAround, 15},  {&RandomPlayer::chat, 5},          {&RandomPlayer::dismissAllUnits, 3},
        {&RandomPlayer::talk, 2},         {&RandomPlayer::changeOptions, 2}, {&RandomPlayer::callResetVote, 1},
    };
    static constexpr Deed kCommander[] = {
        {&RandomPlayer::lightFire, 8},  {&RandomPlayer::editTerrain, 4}, {&RandomPlayer::drawLine, 3},
        {&RandomPlayer::changeWind, 3}, {&RandomPlayer::changeSpeed, 3}, {&RandomPlayer::callKickVote, 2},
    };
    if (!member_.panels.hud()->isShown() || !stroke_.empty())
        return;
    // Ends what an earlier `talk` began, so a player talks from one turn to the next.
    member_.panels.hud()->setTalking(false);

    // Commanders spend about half their turns on their own deeds and the rest on everybody's.
    const bool commands = member_.panels.hud()->isCommander() && choices_.oneIn(2);
    std::vector<Deed> urn;
    // A deed goes into the urn as often as its weight says. The weights for anybody add up to 218,
    // so `handleUnit` comes up in 100 of 218 draws.
    for (const Deed& deed : commands ? std::span<const Deed>(kCommander) : kAnybody)
        urn.insert(urn.end(), deed.weight, deed);
    (this->*choices_.among(urn).perform)();
}

void RandomPlayer::moveFinger() {
    if (stroke_.empty())
        return;
    const QPointF point = stroke_.front();
    stroke_.pop_front();
    member_.move(point);
    // The tools may go only after the lift, since the stroke is still theirs until then.
    if (stroke_.empty()) {
        member_.lift(point);
        putToolsAway();
    }
}

void RandomPlayer::finishStroke() {
    while (!stroke_.empty())
        moveFinger();
}

void RandomPlayer::answerVotes() {
    for (VotePanel* panel : {member_.panels.resetVotePanel(), member_.panels.kickVotePanel()}) {
        // Yes two times in three, except that kicks get a no after `keepEverybodyIn`. The draw
        // comes first in the condition, so it is made either way and the later choices do not
        // shift.
        if (panel->isShown())
            panel->answer(!choices_.oneIn(3) && (votesOthersOut_ || panel != member_.panels.kickVotePanel()));
    }
}

void RandomPlayer::buyUnit() {
    QVariantList offers = PanelAddUnits::offers();
    member_.panels.hud()->press(Hud::AddUnitButton);
    member_.panels.panelAddUnits()->addByCode(choices_.among(offers).value<UnitOffer>().type);
}

void RandomPlayer::handleUnit() {
    std::vector<const Unit*> units;
    std::ranges::copy_if(member_.units.unitList(), std::back_inserter(units), &Unit::takesTouches);
    if (units.empty())
        return buyUnit();
    // A unit that still waits to be placed goes first; otherwise any will do.
    const auto waiting = std::ranges::find(units, false, &Unit::isPlaced);
    const Unit& unit = waiting != units.end() ? **waiting : *choices_.among(units);
    const bool takesMarker = unit.targetPoint().isShown && choices_.oneIn(4);
    stroke(takesMarker ? unit.targetPoint().position : unit.position(), somewhereFor(unit));
}

void RandomPlayer::giveCommand() {
    const CommandHolder& holder = member_.units.commandHolder();
    if (!holder.isShown())
        return handleUnit();
    // The last command dismisses the unit, and most should live to get somewhere.
    const qsizetype count = std::ssize(holder.commands()) - (choices_.oneIn(8) ? 0 : 1);
    // With four commands, seven times in eight the draw is among the first three. A lone command
    // leaves a count of 0 then, and nothing is pressed.
    if (count > 0)
        member_.panels.panelUnitMenu()->trigger(choices_.below(count));
}

void RandomPlayer::dismissAllUnits() {
    member_.panels.hud()->press(Hud::ResetUnitsButton);
}

void RandomPlayer::lookAround() {
    Hud& hud = *member_.panels.hud();
    // One of five even steps, from 0 / 4 to 4 / 4 of the way between the least and the greatest
    // zoom.
    hud.setZoomPercent(std::lerp(hud.minZoomPercent(), hud.maxZoomPercent(), choices_.below(5) / 4.0));

    UnitBubbles& bubbles = *member_.game.mapScene()->bubbles();
    bubbles.refresh();
    if (bubbles.count() > 0)
        bubbles.touch(choices_.below(bubbles.count()));

    // Drawn in a statement of its own, because C++ leaves the order of evaluating arguments open.
    // Two calls in one argument list could swap the points between compilers.
    const QPointF from = somewhere();
    stroke(from, somewhere());
}

void RandomPlayer::chat() {
    member_.panels.chat()->send("Fire on the ridge!");
}

void RandomPlayer::talk() {
    member_.panels.hud()->setTalking(true);
}

void RandomPlayer::changeOptions() {
    PanelMainMenu& menu = *member_.panels.panelMainMenu();
    if (member_.panels.hud()->isCommander())
        menu.setNight(!menu.isNight());
    else
        menu.setShowImpassableTerrain(!menu.showImpassableTerrain());
}

// Rarer in a crowd, where no game would get going otherwise.
void RandomPlayer::callResetVote() {
    // The chance falls with each ten players: always below 10, one in three at 25, since 1 + 25 /
    // 10 is 3.
    if (choices_.oneIn(1 + member_.room.roster().totalNumPlayers() / 10))
        member_.panels.hud()->press(Hud::ResetButton);
}

void RandomPlayer::lightFire() {
    member_.panels.hud()->press(Hud::FireButton);
    const QPointF from = somewhere();
    stroke(from, from + QPointF(5, 2) * kBlitSize);
}

void RandomPlayer::editTerrain() {
    PanelMapEditor& editor = *member_.panels.panelMapEditor();
    member_.panels.openMapEditor();
    // The settings below are all drawn whichever bar is open. They must be made before `stroke`,
    // which puts the finger down at once.
    editor.open(choices_.oneOf({PanelMapEditor::BrushBar, PanelMapEditor::ElevationBar, PanelMapEditor::FillBar}));
    editor.pickTerrain(choices_.below(PanelMapEditor::terrainNames().size()));
    editor.setBrushSize(choices_.between(1, 6));
    editor.setElevationStep(choices_.between(-20, 20));
    editor.setSpray(choices_.oneIn(4));
    editor.setFlatten(choices_.oneIn(4));
    editor.setSweep(choices_.oneIn(4));
    const QPointF from = somewhere();
    stroke(from, from + QPointF(2, 4) * kBlitSize);
}

void RandomPlayer::drawLine() {
    member_.panels.openLineTool();
    member_.panels.panelDrawTool()->toggle(choices_.below(PanelDrawTool::icons().size()));
    const QPointF from = somewhere();
    stroke(from, somewhere());
}

void RandomPlayer::changeWind() {
    // Speed and direction are drawn in separate statements to keep their order fixed.
    const double speed = choices_.between(0, static_cast<int>(Wind::kMaxSpeed));
    member_.map.wind().setArrow(speed, choices_.between(-180, 180));
    member_.map.wind().sendWindInfo();
}

void RandomPlayer::changeSpeed() {
    // The usual speed is listed three times to make it likelier than the others.
    member_.panels.panelMainMenu()->gameSpeedSlider()->setValue(choices_.oneOf({100, 100, 100, 0, 50, 200, 1000}));
}

void RandomPlayer::callKickVote() {
    KickPanel& panel = *member_.panels.kickPanel();
    member_.panels.hud()->press(Hud::KickButton);
    if (!panel.playerList().isEmpty())
        panel.select(choices_.below(panel.playerList().size()));
    // Clicked even if the list is empty, when nothing has been newly selected.
    panel.onKickClicked();
}

/// On the map, or a little beside it.
QPointF RandomPlayer::somewhere() {
    constexpr int kMarginCells = 4;
    const auto along = [this](int cells) { return choices_.between(-kMarginCells, cells + kMarginCells) * kBlitSize; };
    // x is drawn before y by a statement of its own, for the same reason as in `lookAround`. On a
    // map 30 cells wide it runs from -4 to 34 cells.
    const double x = along(member_.map.grid().columnCount());
    return QPointF(x, along(member_.map.grid().rowCount()));
}

/// Mostly a spot where something comes of it: ground that suits a new unit, a fire, water, or another unit.
QPointF RandomPlayer::somewhereFor(const Unit& unit) {
    // Picks among the corners of all cells that qualify, so large areas draw more strokes. Falls
    // back to `somewhere` if no cell does, as when nothing burns.
    const auto spotOf = [this](auto isWanted) {
        std::vector<QPointF> spots;
        for (const TerrainCell& cell : member_.map.grid().cells()) {
            if (isWanted(cell))
                spots.push_back(cell.corner());
        }
        return spots.empty() ? somewhere() : choices_.among(spots);
    };
    if (!unit.isPlaced() && !choices_.oneIn(8))
        return spotOf([&](const TerrainCell& cell) { return unit.traits().placement.nearby.contains(cell.type); });
    switch (choices_.below(4)) {
    case 0:
        return spotOf([](const TerrainCell& cell) { return cell.state == TerrainState::FIRE; });
    case 1:
        return spotOf([](const TerrainCell& cell) { return cell.type == TerrainType::WATER_DEEP; });
    case 2:
        // The list holds the unit itself too, so a stroke may end where it began.
        return choices_.among(member_.units.unitList())->position();
    default:
        return somewhere();
    }
}

// Queues the points after `from`, which the press itself covers; the last one is exactly `to`.
// With 4 steps they lie at a quarter, a half, three quarters and the end. There is at least one
// step, so a lift always follows the press once the queue is worked off.
void RandomPlayer::stroke(QPointF from, QPointF to) {
    const int steps = choices_.between(1, 20);
    for (int step = 1; step <= steps; ++step)
        stroke_.push_back(from + (to - from) * step / steps);
    member_.press(from);
}

void RandomPlayer::putToolsAway() {
    member_.panels.panelMapEditor()->hide();
    member_.panels.panelDrawTool()->hide();
}

} // namespace outland::test
