#include "service/server/RoomDirectory.h"

#include <algorithm>

namespace outland {
namespace {

bool isPlayable(const QString& roomID, const RoomData& data) {
    const qsizetype longestText = std::max({roomID.size(), data.name.size(), data.map.size()});
    return !roomID.isEmpty() && longestText <= RoomDirectory::kMaxTextLength && data.maxUnits >= 0 &&
           data.maxPlayers >= 1 && data.maxPlayers <= kMaxRoomPlayers && data.terrainWidth >= 0 &&
           data.terrainHeight >= 0;
}

} // namespace

ServiceResult<GameRoom*> RoomDirectory::findSeat(const QString& roomID, const RoomData& joinData) {
    GameRoom* room = find(roomID);
    if (!room)
        return ServiceError{ErrorCode::UnknownRoom, QStringLiteral("That game has ended.")};
    if (room->data().map != joinData.map)
        return ServiceError{ErrorCode::UnknownRoom, QStringLiteral("A game of that name is playing another map.")};
    if (room->memberCount() >= room->data().maxPlayers)
        return ServiceError{ErrorCode::RoomFull, QStringLiteral("That game is full.")};
    return room;
}

ServiceResult<GameRoom*> RoomDirectory::findOrOpen(const QString& roomID, const RoomData& data,
                                                   const Identity& opener) {
    if (find(roomID))
        return findSeat(roomID, data);
    if (!isPlayable(roomID, data))
        return badRequest(QStringLiteral("A game cannot be opened with these settings."));
    return &rooms_.emplace_back(roomID, data, opener);
}

void RoomDirectory::leave(GameRoom& room, const QString& userID) {
    room.leave(userID);
    rooms_.remove_if([](const GameRoom& open) { return open.memberCount() == 0; });
}

GameRoom* RoomDirectory::find(const QString& roomID) {
    const auto found = std::ranges::find(rooms_, roomID, &GameRoom::id);
    return found == rooms_.end() ? nullptr : &*found;
}

} // namespace outland
