#pragma once

#include "service/server/GameRoom.h"

#include <list>

namespace outland {

/// The open rooms, oldest first. A room lasts as long as it has a member.
class RoomDirectory {
public:
    static constexpr int kMaxTextLength = 400;

    const std::list<GameRoom>& rooms() const { return rooms_; }
    bool isOpen(const QString& roomID) { return find(roomID) != nullptr; }
    std::list<GameRoom>& rooms() { return rooms_; }

    /// The room, if it has a free seat and plays the map that the player has loaded.
    ServiceResult<GameRoom*> findSeat(const QString& roomID, const RoomData& joinData);

    /// As `findSeat`, but opens the room if there is none. The caller must join it.
    ServiceResult<GameRoom*> findOrOpen(const QString& roomID, const RoomData& data, const Identity& opener);

    void leave(GameRoom& room, const QString& userID);

private:
    GameRoom* find(const QString& roomID);

    std::list<GameRoom> rooms_;
};

} // namespace outland
