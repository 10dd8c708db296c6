#include "maps/TerrainSync.h"

#include "core/Notices.h"
#include "core/Room.h"
#include "maps/CellList.h"
#include "maps/CellPainter.h"
#include "maps/ChangedCells.h"
#include "maps/Drops.h"
#include "maps/EditPreview.h"
#include "maps/FireSimulation.h"
#include "maps/Relief.h"
#include "maps/ResetWindow.h"
#include "platform/Clock.h"

#include <ranges>
#include <set>
#include <tuple>

namespace outland {
namespace {

constexpr double kSecondsPerStep = 0.2;
constexpr int kTicksBetweenCuts = 2;

// Long enough for the status to be on screen before the painting holds everything up. Real time, since a newcomer to
// a paused game must still get in.
constexpr double kPaintDelaySeconds = 0.1;

// The burn times of a fire that is out are of no more use, and would be most of the bytes of its status. The
// commander's own cell is told of as it will be once the word comes back: a catching cell as burning, and one that is
// going out as out.
CellStatus statusOf(const TerrainCell& cell) {
    const TerrainState state = toldStateOf(cell);
    const bool isOut = state == TerrainState::DEAD;
    return {cell.i,
            cell.j,
            state,
            cell.waterCount,
            cell.hasRetardant,
            cell.layerID,
            isOut ? 0 : sentBurnTime(cell.burnTime1),
            isOut ? 0 : sentBurnTime(cell.burnTime2)};
}

// Of a cut, only where: the rest of a cell is the commander's to tell.
CellStatus cutOf(const TerrainCell& cell) {
    return {.i = cell.i, .j = cell.j, .state = TerrainState::CUT};
}

bool isCut(const TerrainCell* cell) {
    return cell->state == TerrainState::CUT;
}

void keepOnly(CellList& cells, bool (*keeps)(const TerrainCell*)) {
    std::vector<TerrainCell*> kept;
    std::ranges::copy_if(cells, std::back_inserter(kept), keeps);
    cells.clear();
    for (TerrainCell* cell : kept)
        cells.add(*cell);
}

/// Copies of `blank` that share out a snapshot of the cells. Without cells there is one empty copy.
template <typename Record, typename EntryOf>
std::vector<Record> chunksOf(const CellList& cells, const Record& blank, EntryOf entryOf) {
    std::vector<Record> chunks{blank};
    for (const TerrainCell* cell : cells) {
        if (chunks.back().listOfUpdatedTrees.size() == kMaxCellsPerRecord)
            chunks.push_back(blank);
        chunks.back().listOfUpdatedTrees.push_back(entryOf(*cell));
    }
    return chunks;
}

// A cell still standing, as the commander tells of it with the retardant or water on it, is word from before it was
// scorched or cut: every screen scorches the cells about a fire as it hears of the fire, the commander included, and
// hears of a member's cut from the member, so the commander's word may have left before either. Nothing but a reset
// takes a scorch or a cut back.
bool isBehind(TerrainState told, const TerrainCell& cell) {
    const bool isStanding = told == TerrainState::NORMAL || told == TerrainState::BURNT;
    return isStanding &&
           (cell.state == TerrainState::CUT || (told == TerrainState::NORMAL && cell.state == TerrainState::BURNT));
}

template <typename Record>
bool fits(const Record& record, const TerrainGrid& grid) {
    return std::ranges::all_of(record.listOfUpdatedTrees,
                               [&](const auto& entry) { return grid.cell(entry.i, entry.j); });
}

// What the commander says of a cell's fuel and retardant holds on every screen as it is.
void takeFuelAndRetardant(const CellStatus& status, TerrainCell& cell) {
    cell.hasRetardant = status.hasRetardant;
    cell.layerID = status.layerID;
    cell.burnTime1 = status.burnTime1;
    cell.burnTime2 = status.burnTime2;
}

} // namespace

CellEdit TerrainSync::latestOf(const TerrainCell& cell) const {
    const std::uint32_t index = aheadIndexOf(cell);
    if (index != kNotAhead)
        return ahead_[index].second;
    return {.i = cell.i, .j = cell.j, .elevation = cell.elevation, .type = cell.type, .layerID = cell.layerID};
}

CellEdit& TerrainSync::editAhead(TerrainCell& cell) {
    const std::uint32_t index = aheadIndexOf(cell);
    if (index != kNotAhead)
        return ahead_[index].second;
    const CellEdit edit = latestOf(cell);
    aheadIndices_.resize(grid_.cells().size(), kNotAhead);
    aheadIndices_[grid_.indexOf(cell)] = static_cast<std::uint32_t>(ahead_.size());
    return ahead_.emplace_back(&cell, edit).second;
}

std::uint32_t TerrainSync::aheadIndexOf(const TerrainCell& cell) const {
    const std::size_t index = grid_.indexOf(cell);
    return index < aheadIndices_.size() ? aheadIndices_[index] : kNotAhead;
}

void TerrainSync::applyOwnEdits() {
    for (const auto& [cell, edit] : ahead_) {
        cell->type = edit.type;
        cell->elevation = edit.elevation;
        cell->layerID = cell->originalLayerID = edit.layerID;
    }
    dropOwnEdits();
}

void TerrainSync::dropOwnEdits() {
    ahead_.clear();
    aheadIndices_.clear();
    for (const TerrainCell* cell : preview_.clear())
        painter_.draw(*cell);
}

void TerrainSync::forgetOwnEdits() {
    ahead_.clear();
    aheadIndices_.clear();
    preview_.clear();
}

// The room has brought back one of this screen's own edits, and the cell has taken it. The edit is no longer ahead
// unless the stroke has changed the cell again since.
void TerrainSync::settleEcho(TerrainCell& cell, const CellEdit& relayed) {
    const std::uint32_t index = aheadIndexOf(cell);
    if (index == kNotAhead)
        return;
    const CellEdit& mine = ahead_[index].second;
    if (std::tie(mine.type, mine.elevation, mine.layerID) != std::tie(relayed.type, relayed.elevation, relayed.layerID))
        return;
    aheadIndices_[grid_.indexOf(cell)] = kNotAhead;
    if (index + 1 != ahead_.size()) {
        ahead_[index] = std::move(ahead_.back());
        aheadIndices_[grid_.indexOf(*ahead_[index].first)] = index;
    }
    ahead_.pop_back();
}

void TerrainSync::showAhead(std::span<TerrainCell* const> cells) {
    for (const TerrainCell* cell : preview_.addDab(cells))
        painter_.draw(*cell);
}

CellEdit TerrainSync::editOf(const TerrainCell& cell) const {
    CellEdit edit = latestOf(cell);
    edit.state.reset();
    return edit;
}

CellEdit TerrainSync::strokeOf(const TerrainCell& cell) const {
    CellEdit edit = latestOf(cell);
    edit.state = cell.state;
    return edit;
}

/// A large fill is on its way for minutes. As it was made, it would wipe out whatever was edited or reset since.
void TerrainSync::bringUpToDate(DrawTerrain& chunk) const {
    for (CellEdit& edit : chunk.listOfUpdatedTrees) {
        const TerrainCell& cell = *grid_.cell(edit.i, edit.j);
        edit = edit.state ? strokeOf(cell) : editOf(cell);
    }
}

TerrainSync::TerrainSync(const GameContext& context, TerrainGrid& grid, Relief& relief, EditPreview& preview,
                         CellPainter& painter, FireSimulation& fire, Drops& drops, ChangedCells& changed,
                         const ResetWindow& resetWindow)
    : context_(context), grid_(grid), relief_(relief), preview_(preview), painter_(painter), fire_(fire), drops_(drops),
      changed_(changed), resetWindow_(resetWindow), chunks_(context.clock.realTime()),
      joining_(context.clock.realTime()) {
    preview.setLatestOf([this](const TerrainCell& cell) { return latestOf(cell); });
    const auto receiveIfTarget = [this](const auto& record) {
        if (context_.room.isTarget(record.targetUser))
            receive(record);
    };
    context.room.on<TerrainNewBlits>(this, [this](const TerrainNewBlits& record, const QString& senderID) {
        if (context_.room.isTarget(record.targetUser))
            receive(record, senderID);
    });
    context.room.on<DrawTerrain>(this, receiveIfTarget);
    context.room.on<TerrainNewUser>(this, receiveIfTarget);
    // The rest of a stroke has left with the commander.
    context.room.on<NewIC>(this, [this](const NewIC&) { showEdits(false); });
}

/// Sends the first chunk at `step`, each full chunk taking up a step, and returns the first step that has room left.
template <typename Record>
int TerrainSync::sendChunks(std::vector<Record> chunks, int step, Schedule& schedule) {
    for (Record& chunk : chunks) {
        const bool isFull = chunk.listOfUpdatedTrees.size() == kMaxCellsPerRecord;
        auto send = [this, record = std::move(chunk)]() mutable {
            if constexpr (std::is_same_v<Record, DrawTerrain>)
                bringUpToDate(record);
            context_.room.sendDataToServer(std::move(record));
        };
        if (step == 0)
            send();
        else
            schedule.after(step * kSecondsPerStep, std::move(send));
        step += isFull ? 1 : 0;
    }
    return step;
}

void TerrainSync::sendNewTreesToServer() {
    CellList& cells = changed_.newTreesThatAreUpdated;
    if (context_.room.isGameMaster()) {
        ticksSinceCuts_ = 0;
    } else {
        // A member's cuts wait for another tick, so that each of its records tells of more of them; at top speed a
        // third tick and the relay's delay would have the others hear of a cut five seconds of game time late.
        if (++ticksSinceCuts_ < kTicksBetweenCuts)
            return;
        ticksSinceCuts_ = 0;
        keepOnly(cells, isCut);
    }
    if (cells.isEmpty())
        return;
    if (context_.room.isGameMaster()) {
        for (TerrainCell* cell : cells)
            cell->isCatchingTold = cell->isCatching;
    }
    auto chunks = context_.room.isGameMaster() ? chunksOf(cells, TerrainNewBlits{}, statusOf)
                                               : chunksOf(cells, TerrainNewBlits{}, cutOf);
    cells.clear();
    sendChunks(std::move(chunks), 0, chunks_);
}

// Between its broadcasts of fire, the commander's cuts go on their own: a cut that waited for the fire's turn, two
// seconds of game time at top speed, reached the others with the relay's delay up to four seconds after it was made,
// and where a boat's water came and went on the same cells a line's delay apart, those cells differed between two
// screens for longer than that without a break.
void TerrainSync::sendNewCutsToServer() {
    CellList& cells = changed_.newTreesThatAreUpdated;
    CellList cuts(grid_);
    for (TerrainCell* cell : cells) {
        if (isCut(cell))
            cuts.add(*cell);
    }
    if (cuts.isEmpty())
        return;
    keepOnly(cells, [](const TerrainCell* cell) { return !isCut(cell); });
    sendChunks(chunksOf(cuts, TerrainNewBlits{}, statusOf), 0, chunks_);
}

// The others work a stroke's slopes out once its last chunk has come. A large piece is still on its way in paced
// chunks when the next piece, or the stroke's end, is sent, and they must not come before it.
void TerrainSync::sendDrawTreesToServer(const CellList& cells, bool isLastChunk) {
    auto chunks = chunksOf(cells, DrawTerrain{.userID = context_.room.myUserID()},
                           [this](const TerrainCell& cell) { return strokeOf(cell); });
    chunks.back().isLastChunk = isLastChunk;
    if (isLastChunk)
        preview_.endStroke();
    const double now = context_.clock.realTime().now();
    const int firstStep =
        std::max(0, static_cast<int>(std::ceil((strokeChunksFreeAt_ - now) / kSecondsPerStep - 1e-6)));
    const int freeStep = sendChunks(std::move(chunks), firstStep, chunks_);
    strokeChunksFreeAt_ = now + freeStep * kSecondsPerStep;
}

void TerrainSync::sendTerrainTo(const QString& userID) {
    Schedule& schedule = newcomerChunks_.try_emplace(userID, context_.clock.realTime()).first->second;
    schedule.cancel();
    int step = 1;
    if (!changed_.allDrawTrees.isEmpty()) {
        auto edits = chunksOf(changed_.allDrawTrees, DrawTerrain{.targetUser = userID},
                              [this](const TerrainCell& cell) { return editOf(cell); });
        edits.back().isLastChunk = true;
        step = sendChunks(std::move(edits), step, schedule);
    }
    // A chunk that is on its way for a while would tell of fires and water as they were when it was scheduled.
    std::vector<QPoint> cells;
    for (const TerrainCell* cell : changed_.treesThatAreUpdated)
        cells.push_back(cell->position());
    for (std::size_t first = 0; first == 0 || first < cells.size(); first += kMaxCellsPerRecord) {
        const auto end = cells.begin() + std::ptrdiff_t(std::min(cells.size(), first + kMaxCellsPerRecord));
        std::vector<QPoint> chunk(cells.begin() + std::ptrdiff_t(first), end);
        const bool isLast = end == cells.end();
        const bool isFull = chunk.size() == kMaxCellsPerRecord;
        schedule.after(step * kSecondsPerStep, [this, userID, chunk = std::move(chunk), isLast,
                                                pushed = isLast ? cells : std::vector<QPoint>()] {
            sendChangesTo(userID, chunk, isLast, pushed);
        });
        step += isFull ? 1 : 0;
    }
}

// With the last chunk goes the water on cells that nothing else changed, since it is all that a newcomer's copies of
// the units, which come after the map, cannot give it: water from drops, which dries.
void TerrainSync::sendChangesTo(const QString& userID, const std::vector<QPoint>& cells, bool isLast,
                                const std::vector<QPoint>& pushed) {
    // The others hear of a fire before a newcomer does: a commander who left just after this chunk would leave a fire
    // that only the chunk told of on the newcomer's screen alone, where only the commander's word puts it out.
    if (context_.room.isGameMaster())
        sendNewTreesToServer();
    std::vector<const TerrainCell*> listed;
    for (const QPoint position : cells) {
        if (const TerrainCell* cell = grid_.cell(position))
            listed.push_back(cell);
    }
    if (isLast) {
        std::set<QPoint, bool (*)(QPoint, QPoint)> isPushed(
            [](QPoint one, QPoint other) { return std::pair(one.x(), one.y()) < std::pair(other.x(), other.y()); });
        isPushed.insert(pushed.begin(), pushed.end());
        for (const TerrainCell* cell : drops_.dryingCells()) {
            if (!isPushed.contains(cell->position()))
                listed.push_back(cell);
        }
    }
    std::vector<TerrainNewUser> chunks{TerrainNewUser{.targetUser = userID}};
    for (const TerrainCell* cell : listed) {
        if (chunks.back().listOfUpdatedTrees.size() == kMaxCellsPerRecord)
            chunks.push_back(TerrainNewUser{.targetUser = userID});
        chunks.back().listOfUpdatedTrees.push_back(pushedStatusOf(*cell));
    }
    chunks.back().lastChunk = isLast;
    for (TerrainNewUser& chunk : chunks)
        context_.room.sendDataToServer(std::move(chunk));
}

CellStatus TerrainSync::pushedStatusOf(const TerrainCell& cell) const {
    CellStatus status = statusOf(cell);
    status.spreadsIn = fire_.waitsOf(cell).spreadsIn;
    Drops::Soaking soaking = drops_.soakingOf(cell);
    status.waterCount = soaking.waterCount;
    if (!soaking.driesIn.empty()) {
        soaking.driesIn.resize(std::min(soaking.driesIn.size(), kMaxDryingHitsPerCell));
        status.waterDriesIn = std::move(soaking.driesIn);
    }
    return status;
}

void TerrainSync::clear() {
    forgetOwnEdits();
    chunks_.cancel();
    strokeChunksFreeAt_ = 0;
    stopSendingToNewcomers();
    joining_.cancel();
}

// A commander's cells are ignitions, anybody's else cuts of their own units.
void TerrainSync::receive(const TerrainNewBlits& record, const QString& senderID) {
    if (resetWindow_.isRecentlyResetGame())
        return;
    // The echo tells the commander when its fires burn and go out; the rest of its own cells are ahead of it.
    const bool isEcho = senderID == context_.room.myUserID();
    const bool isCommanders = senderID == context_.room.gameMasterID();
    for (const CellStatus& status : record.listOfUpdatedTrees) {
        TerrainCell* cell = grid_.cell(status.i, status.j);
        if (!cell)
            continue;
        if (status.state == TerrainState::CUT) {
            // The commander tells of the rest of a cut cell too, such as the retardant that its drops laid there.
            if (isEcho)
                continue;
            if (isCommanders)
                takeFuelAndRetardant(status, *cell);
            if (!fire_.cutTree(*cell))
                painter_.blitIt(*cell);
            continue;
        }
        if (isEcho)
            fire_.takeEcho(*cell, status.state);
        else
            applyIgnition(status, *cell);
        painter_.blitIt(*cell);
    }
}

// The commander's screen takes its own strokes as the room brings them back, as every other screen does, and so
// each piece reaches every screen's cells in the same relayed order, a round trip after the dab, where its own cells
// went a piece and two lines ahead of everyone's: a brush held on a hill at top speed kept its cells differing on
// every other screen for as long as it was held. The editor shows its own dabs at once all the same.
void TerrainSync::receive(const DrawTerrain& record) {
    if (resetWindow_.isRecentlyResetGame() || !fits(record, grid_))
        return;
    const bool isEcho = record.userID == context_.room.myUserID();
    for (const CellEdit& edit : record.listOfUpdatedTrees) {
        TerrainCell& cell = *grid_.cell(edit.i, edit.j);
        cell.type = edit.type;
        // Nothing cuts a building, and every screen that had this one before a crew's cut came refused the cut.
        if (cell.type == TerrainType::BUILDING && cell.state == TerrainState::CUT)
            fire_.uncut(cell);
        cell.layerID = cell.originalLayerID = edit.layerID;
        cell.elevation = edit.elevation;
        changed_.newDrawTrees.add(cell);
        // This member may yet command, and have newcomers to tell.
        changed_.allDrawTrees.add(cell);
        if (isEcho)
            settleEcho(cell, edit);
    }
    if (record.isLastChunk)
        showEdits(isEcho);
    else if (record.listOfUpdatedTrees.size() < kMaxCellsPerRecord)
        showArrived();
}

// A piece of a stroke leaves in full records and one that is not full. Half of a piece would have cliffs along its
// ragged edge.
void TerrainSync::showArrived() {
    for (const TerrainCell* cell : preview_.piecesArrived({changed_.newDrawTrees.begin(), changed_.newDrawTrees.end()}))
        painter_.draw(*cell);
}

// Not before every height is known: half of a raised hill would have cliffs along its ragged edge.
// The strokes of this screen's own still on their way keep showing over what came, as they will be.
void TerrainSync::showEdits(bool isOwnStrokeIn) {
    const std::vector<TerrainCell*> worked =
        relief_.drawMapRelief({changed_.newDrawTrees.begin(), changed_.newDrawTrees.end()});
    changed_.newDrawTrees.clear();
    const std::vector<TerrainCell*> reshown = preview_.strokesArrived(isOwnStrokeIn);
    for (TerrainCell* cell : worked)
        painter_.blitIt(*cell);
    for (const TerrainCell* cell : reshown)
        painter_.draw(*cell);
}

void TerrainSync::receive(const TerrainNewUser& record) {
    // A push that was under way at a reset tells of the game before it; the newcomer asks again.
    if (resetWindow_.isRecentlyResetGame() || !fits(record, grid_))
        return;
    if (!context_.room.isGameMaster()) {
        context_.notices.buildPanel(record.lastChunk ? QStringLiteral("Map data retrieved, painting map..")
                                                     : kRetrievingMapStatus);
        for (const CellStatus& status : record.listOfUpdatedTrees) {
            TerrainCell& cell = *grid_.cell(status.i, status.j);
            changed_.addToTreesThatAreUpdated(cell);
            applyPushed(status, cell);
        }
    }
    if (record.lastChunk) {
        joining_.after(kPaintDelaySeconds, [this] { finishJoining(); });
        emit mapStateArrived();
    }
}

// Each screen wets its own cells from its own copies of the units. The commander's count was taken up to a second ago,
// so a hit that lands here after that would be counted twice, and stay when its own water dries.
void TerrainSync::applyIgnition(const CellStatus& status, TerrainCell& cell) {
    takeFuelAndRetardant(status, cell);
    if (status.state != cell.state && !isBehind(status.state, cell)) {
        // A fire that a drop put out before the broadcast left had scorched its neighbours all the same.
        const bool isUnlit = cell.state == TerrainState::NORMAL || cell.state == TerrainState::BURNT;
        if (status.state == TerrainState::FIRE || (status.state == TerrainState::DEAD && isUnlit))
            fire_.initTreeOnFire(cell);
        if (status.state == TerrainState::DEAD)
            fire_.killTree(cell);
        else
            fire_.setState(cell, status.state);
    }
}

// A newcomer's fires and water go on from where the commander's had come, not from the start.
void TerrainSync::applyPushed(const CellStatus& status, TerrainCell& cell) {
    drops_.soak(cell, {status.waterCount, status.waterDriesIn.value_or(std::vector<double>())});
    takeFuelAndRetardant(status, cell);
    // A member's cut may come before a chunk that the commander took before it had heard of the cut, and a fire's
    // scorch before a chunk that the commander took before it had heard of its own fire.
    if (status.state == cell.state || isBehind(status.state, cell))
        return;
    if (status.state == TerrainState::FIRE)
        fire_.resumeTreeOnFire(cell, status.spreadsIn);
    else if (status.state == TerrainState::DEAD)
        fire_.killTree(cell);
    else
        fire_.setState(cell, status.state);
}

void TerrainSync::finishJoining() {
    for (TerrainCell* cell : changed_.treesThatAreUpdated)
        painter_.blitIt(*cell);
    context_.room.sendDataToServer(RequestUnitList{});
    context_.notices.removePanel();
}

} // namespace outland
