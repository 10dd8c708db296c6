#include "connections/SenderRights.h"

#include "connections/Roster.h"
#include "service/Protocol.h"

namespace outland {
namespace {

template <typename Action, typename... Actions>
concept OneOf = (std::same_as<Action, Actions> || ...);

template <typename Action>
concept CommanderOnly = OneOf<Action, WindUpdate, MapName, FireJump, DrawTerrain, TerrainNewUser, DrawPoints, GameSpeed,
                              VoteKickPlayer, KickPlayer>;

template <typename Action>
concept NamesItsSender = OneOf<Action, UnitUpdate, ResetUnitsByUserID, Username, RequestMapData>;

struct Judge {
    const QString& senderID;
    const QString& gameMasterID;
    const Roster& roster;

    bool isFromCommander() const { return !gameMasterID.isEmpty() && senderID == gameMasterID; }

    template <typename Action>
    bool operator()(const Action& action) const {
        if constexpr (CommanderOnly<Action>)
            return isFromCommander();
        else if constexpr (NamesItsSender<Action>)
            return action.userID == senderID;
        else
            return true;
    }

    // Everybody tells of the cells that their own units cut; only the commander of fire.
    bool operator()(const TerrainNewBlits& action) const {
        const auto isCut = [](const CellStatus& cell) { return cell.state == TerrainState::CUT; };
        return isFromCommander() ||
               (action.targetUser == kAllUsers && std::ranges::all_of(action.listOfUpdatedTrees, isCut));
    }

    bool operator()(const AddUnit& action) const {
        if (action.type == UnitType::ZOMBIE)
            return senderID == kRoomSenderID;
        return action.userID == senderID && (action.type != UnitType::EXPLOSIVE || isFromCommander());
    }

    // The others are asked about, and vote on, the request of the player whom it names: one in another's name would
    // have them vote on that player's behalf.
    bool operator()(const VoteGameReset& action) const { return action.playerName == roster.seatedNameOf(senderID); }

    bool operator()(const NewIC& action) const {
        return action.userID == senderID && !roster.contains(gameMasterID) && senderID == roster.successor();
    }
};

} // namespace

bool maySend(const GameData& record, const QString& senderID, const QString& gameMasterID, const Roster& roster) {
    return std::visit(Judge{senderID, gameMasterID, roster}, record);
}

} // namespace outland
