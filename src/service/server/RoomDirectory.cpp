/*
 * Keeps the open rooms, finds or opens one for a player, and spreads new rooms over the relay
 * lanes by their seats. Lookups hand out pointers into the directory's own list and count no seat
 * themselves; leaving takes one off, and the last to leave ends the room and any pointer to it.
 */
#include "service/server/RoomDirectory.h"

#include <algorithm>

namespace outland {
namespace {

// The longest of the three texts stands for them all. Zero units and zero terrain sizes pass, zero
// players do not.
bool isPlayable(const QString& roomID, const RoomData& data) {
    const qsizetype longestText = std::max({roomID.size(), data.name.size(), data.map.size()});
    return !roomID.isEmpty() && longestText <= RoomDirectory::kMaxTextLength && data.maxUnits >= 0 &&
           data.maxPlayers >= 1 && data.maxPlayers <= kMaxRoomPlayers && data.terrainWidth >= 0 &&
           data.terrainHeight >= 0;
}

} // namespace

ServiceError serverFullError() {
    return {ErrorCode::Unavailable, QStringLiteral("The server is full. Try again in a few minutes.")};
}

ServiceResult<OpenRoom*> RoomDirectory::findSeat(const QString& roomID, const RoomData& joinData) {
    OpenRoom* room = find(roomID);
    if (!room)
        return ServiceError{ErrorCode::UnknownRoom, QStringLiteral("That game has ended.")};
    if (room->data().map != joinData.map)
        return ServiceError{ErrorCode::UnknownRoom, QStringLiteral("A game of that name is playing another map.")};
    if (room->memberCount() >= room->data().maxPlayers)
        return ServiceError{ErrorCode::RoomFull, QStringLiteral("That game is full.")};
    // The room's own lane decides, even if another has time to spare.
    if (room->lane->isOverloaded())
        return serverFullError();
    return room;
}

ServiceResult<OpenRoom*> RoomDirectory::findOrOpen(const QString& roomID, const RoomData& data,
                                                   const Identity& opener) {
    // An open room keeps its settings: of the newcomer's data only the map is compared, and the
    // rest goes unchecked.
    if (find(roomID))
        return findSeat(roomID, data);
    if (!isPlayable(roomID, data))
        return badRequest(QStringLiteral("A game cannot be opened with these settings."));
    RelayLane* lane = laneForNewRoom();
    if (!lane)
        return serverFullError();
    return &rooms_.emplace_back(OpenRoom{std::make_shared<GameRoom>(roomID, data, opener), lane});
}

// Matched by address, not by ID; a relay that is not listed is ignored. A count of 2 drops to 1
// and the room stays, 1 drops to 0 and it goes.
void RoomDirectory::leave(const GameRoom& relay) {
    const auto found = std::ranges::find(rooms_, &relay, [](const OpenRoom& room) { return room.relay.get(); });
    if (found != rooms_.end() && --found->seatCount <= 0)
        rooms_.erase(found);
}

OpenRoom* RoomDirectory::find(const QString& roomID) {
    const auto found = std::ranges::find(rooms_, roomID, &OpenRoom::id);
    return found == rooms_.end() ? nullptr : &*found;
}

// Picks the lane with the fewest seats among those not overloaded, the earlier one on a tie: with
// 12, 9 and 9 seats, the second. Null if every lane is overloaded.
RelayLane* RoomDirectory::laneForNewRoom() const {
    RelayLane* chosen = nullptr;
    int fewestSeats = 0;
    for (RelayLane* lane : lanes_) {
        int seats = 0;
        for (const OpenRoom& room : rooms_)
            seats += room.lane == lane ? room.seatCount : 0;
        if (!lane->isOverloaded() && (!chosen || seats < fewestSeats))
            std::tie(chosen, fewestSeats) = std::pair(lane, seats);
    }
    return chosen;
}

} // namespace outland
