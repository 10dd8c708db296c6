#pragma once

#include "core/GameContext.h"
#include "core/GameData.h"
#include "platform/Timeline.h"

#include <QObject>

#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace outland {

class CellPainter;
class Drops;
class EditPreview;
class FireSimulation;
class Relief;
class ResetWindow;
class TerrainGrid;
class CellList;
struct ChangedCells;
struct TerrainCell;

/// What a newcomer shows while the commander's cells are on their way.
inline const QString kRetrievingMapStatus =
    QStringLiteral("Retrieving current map state. \nThis may take a few seconds.");

/// Keeps the players' grids in step: sends lists of cells in paced chunks, and applies those that arrive.
class TerrainSync : public QObject {
    Q_OBJECT

public:
    TerrainSync(const GameContext& context, TerrainGrid& grid, Relief& relief, EditPreview& preview,
                CellPainter& painter, FireSimulation& fire, Drops& drops, ChangedCells& changed,
                const ResetWindow& resetWindow);

    /// Broadcasts the ignitions and one's own cuts since the last call, if there were any; a member's cuts only every
    /// other call. A member's cells that burnt in the meantime are the commander's to tell of.
    void sendNewTreesToServer();
    /// Broadcasts the commander's own cuts since the last call, if there were any, and keeps its other cells for the
    /// next broadcast of them all.
    void sendNewCutsToServer();

    /// Broadcasts a piece of the editor's stroke; the last even when empty. The chunks of one stroke leave in the order
    /// of its pieces, so that its last comes after all the others.
    void sendDrawTreesToServer(const CellList& cells, bool isLastChunk);

    /// Sends a newcomer the edited cells and then the changed ones, and last the cells with water that is yet to dry;
    /// the first chunk leaves after 0.2 s. Each cell goes as it is when its chunk leaves. Once it has painted the
    /// last, the newcomer asks for the units.
    void sendTerrainTo(const QString& userID);

    /// Paints what a newcomer has been sent so far, and asks for the units.
    void finishJoining();

    /// Drops what was still to be sent to a newcomer who has left, or to any, since the game it tells of is over.
    void stopSendingTo(const QString& userID) { newcomerChunks_.erase(userID); }
    void stopSendingToNewcomers() { newcomerChunks_.clear(); }

    /// Drops the chunks that have not left yet, and one's own edits.
    void clear();

    /// What this screen shows of a cell: its own edit that the room has yet to bring back, or else the cell itself.
    CellEdit latestOf(const TerrainCell& cell) const;

    /// This screen's own edit of a cell, made from the cell the first time. Online the cell takes it once the room
    /// brings it back, as every other screen does; until then the screen shows it ahead of the cell.
    CellEdit& editAhead(TerrainCell& cell);

    /// Whether a cell has an edit of this screen's own that the room has yet to bring back.
    bool isAhead(const TerrainCell& cell) const { return aheadIndexOf(cell) != kNotAhead; }

    /// Has the cells take one's own edits at once, where nothing is sent.
    void applyOwnEdits();

    /// Draws the cells of a dab as one's own edits have them once they have come back, while the cells keep what
    /// every screen has.
    void showAhead(std::span<TerrainCell* const> cells);

    /// Forgets one's own edits, which the room will not bring back: a reset drops whatever it relays of them.
    void dropOwnEdits();

signals:
    /// The last of the cells that the commander pushed to this newcomer has arrived.
    void mapStateArrived();

private:
    template <typename Record>
    int sendChunks(std::vector<Record> chunks, int step, Schedule& schedule);

    void receive(const TerrainNewBlits& record, const QString& senderID);
    void receive(const DrawTerrain& record);
    void receive(const TerrainNewUser& record);
    void sendChangesTo(const QString& userID, const std::vector<QPoint>& cells, bool isLast,
                       const std::vector<QPoint>& pushed);
    CellStatus pushedStatusOf(const TerrainCell& cell) const;
    void applyIgnition(const CellStatus& status, TerrainCell& cell);
    void applyPushed(const CellStatus& status, TerrainCell& cell);
    void showEdits(bool isOwnStrokeIn);
    void showArrived();
    void forgetOwnEdits();
    void settleEcho(TerrainCell& cell, const CellEdit& relayed);
    void bringUpToDate(DrawTerrain& chunk) const;
    CellEdit editOf(const TerrainCell& cell) const;
    CellEdit strokeOf(const TerrainCell& cell) const;

    static constexpr std::uint32_t kNotAhead = UINT32_MAX;
    std::uint32_t aheadIndexOf(const TerrainCell& cell) const;

    GameContext context_;
    TerrainGrid& grid_;
    Relief& relief_;
    EditPreview& preview_;
    CellPainter& painter_;
    FireSimulation& fire_;
    Drops& drops_;
    ChangedCells& changed_;
    const ResetWindow& resetWindow_;
    Schedule chunks_;
    double strokeChunksFreeAt_ = 0; ///< When, in real time, the last chunk of the stroke's pieces so far leaves.
    std::map<QString, Schedule> newcomerChunks_;
    Schedule joining_;
    int ticksSinceCuts_ = 0;
    /// One's own edits that the room has yet to bring back, and where each is in that list by the cell's grid index.
    std::vector<std::pair<TerrainCell*, CellEdit>> ahead_;
    std::vector<std::uint32_t> aheadIndices_;
};

} // namespace outland
