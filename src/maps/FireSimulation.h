#pragma once

#include "core/GameContext.h"
#include "maps/BurningList.h"
#include "maps/Crackle.h"
#include "maps/Embers.h"
#include "maps/MapDetails.h"
#include "maps/TerrainCell.h"

#include <QObject>
#include <QString>

#include <optional>

namespace outland {

class CellPainter;
class ResetWindow;
class TerrainGrid;
class TileGrid;
class Wind;
struct ChangedCells;
struct FireJump;

/// How cells catch fire, pass it on and burn out.
///
/// Only the commander's client tests for ignition, and burns its cells out, judging whether water hastens that. Every
/// client scorches its own cells; the others burn theirs out when the commander's word comes.
class FireSimulation : public QObject {
    Q_OBJECT

public:
    FireSimulation(const GameContext& context, TerrainGrid& grid, TileGrid& tiles, CellPainter& painter,
                   ChangedCells& changed, const Wind& wind, const ResetWindow& resetWindow);

    /// The one way to change a cell's state, which keeps the burning list right. It draws nothing and starts no timer.
    void setState(TerrainCell& cell, TerrainState state);

    /// Tests whether a cell catches fire from `source`, which may be the cell itself. For the commander to call: the
    /// cell is catching, with its timers running, until its broadcast comes back and `burnCaught` sets it burning.
    void treeCatchOnFire(TerrainCell& cell, const TerrainCell& source, double chance);

    /// The commander's own word of a cell has come back from the room: a catching cell burns, and scorches its
    /// neighbours, if the word `told` of fire, and one that is going out goes out if it told of that.
    void takeEcho(TerrainCell& cell, TerrainState told);

    /// Sets a cell burning on its `burnTime1` and `burnTime2`, and scorches its neighbours.
    void initTreeOnFire(TerrainCell& cell);

    /// What is left of a burning or catching cell's waits, in game seconds at the pace of a dry cell: until it spreads,
    /// and until it burns out. Each is none while it is not under way.
    struct Waits {
        std::optional<double> spreadsIn;
        std::optional<double> burnsOutIn;
    };
    Waits waitsOf(const TerrainCell& cell) const;

    /// Sets a cell burning where the commander's has burnt for a while, so that it spreads when that one's does, if it
    /// has yet to. It burns out at the commander's word.
    void resumeTreeOnFire(TerrainCell& cell, std::optional<double> spreadsIn);

    /// Puts a cell's fire out at once: its timers stop and it burns out.
    void killTree(TerrainCell& cell);

    /// Turns standing growth or scorched ground into fire line, which no fire crosses, and draws it. Returns false
    /// where there is nothing to cut: buildings, fire, ash, what is cut already and what caught where the word of it
    /// left.
    bool cutTree(TerrainCell& cell);
    /// Has a cut cell stand again as it would have stood uncut: scorched where a fire beside it has burnt.
    void uncut(TerrainCell& cell);

    /// Lights the four cells around the grid corner nearest a map point.
    void drawFire(QPointF point);

    /// Has every burning cell spread at once, so that a fire outlives the commander who was steering it.
    void takeOver();

    const BurningList& treesOnFire() const { return treesOnFire_; }
    const Embers& embers() const { return embers_; }

    /// Refreshes the label, and congratulates the commander when the last fire has gone out.
    void countTreesOnFire();

    /// Empty until the first count after a load or a reset.
    const QString& labelTotalTreesOnFire() const { return label_; }

    /// Forgets every fire, timer and ember. The cells are about to be dropped or restored.
    void clear();

signals:
    void labelChanged();

    /// Fire lit by hand has come back from the room and burns on the commander's screen.
    void handLitFireShown();

private:
    bool passesIgnitionTest(TerrainCell& cell, const TerrainCell& source, double chance);
    void chooseBurnTimes(TerrainCell& cell, const TerrainCell& source);
    void treeBurnt(const TerrainCell& cell);
    void treeCatchOnFireNearby(TerrainCell& cell);
    void burnCaught(TerrainCell& cell);
    void treeDead(TerrainCell& cell);
    void goOut(TerrainCell& cell);
    void throwEmber(const TerrainCell& cell);
    void fireJump(const FireJump& jump);
    void setLabel(const QString& label);

    GameContext context_;
    TerrainGrid& grid_;
    TileGrid& tiles_;
    CellPainter& painter_;
    ChangedCells& changed_;
    const Wind& wind_;
    const ResetWindow& resetWindow_;
    MapDetails levelDetails_;
    BurningList treesOnFire_;
    Embers embers_;
    Crackle crackle_;
    Schedule timers_;
    QString label_;
    int catchingCount_ = 0;
    bool allFiresHaveBeenExtinguished_ = true;
};

} // namespace outland
