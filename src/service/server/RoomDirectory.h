#pragma once

#include "service/server/GameRoom.h"
#include "service/server/RelayLane.h"

#include <list>
#include <memory>

namespace outland {

/// A room as the server's own thread sees it: the relay, the lane it runs on, and the seats taken in it.
struct OpenRoom {
    std::shared_ptr<GameRoom> relay;
    RelayLane* lane;
    int seatCount = 0;

    int memberCount() const { return seatCount; }
    const QString& id() const { return relay->id(); }
    const RoomData& data() const { return relay->data(); }
    const Identity& opener() const { return relay->opener(); }
};

/// The open rooms, oldest first. A room lasts as long as it has a member.
class RoomDirectory {
public:
    static constexpr int kMaxTextLength = 400;

    /// New rooms go to the lane with the fewest seats taken.
    explicit RoomDirectory(std::vector<RelayLane*> lanes) : lanes_(std::move(lanes)) {}

    const std::list<OpenRoom>& rooms() const { return rooms_; }
    bool isOpen(const QString& roomID) { return find(roomID) != nullptr; }

    /// The room, if it has a free seat, plays the map that the player has loaded and its lane keeps up.
    ServiceResult<OpenRoom*> findSeat(const QString& roomID, const RoomData& joinData);

    /// As `findSeat`, but opens the room if there is none. The caller must seat the player.
    ServiceResult<OpenRoom*> findOrOpen(const QString& roomID, const RoomData& data, const Identity& opener);

    void seat(OpenRoom& room) { ++room.seatCount; }
    void leave(const GameRoom& relay);

private:
    OpenRoom* find(const QString& roomID);
    RelayLane* laneForNewRoom() const;

    std::vector<RelayLane*> lanes_;
    std::list<OpenRoom> rooms_;
};

/// What a player hears who asks for a seat while the server's lanes cannot keep up with their rooms.
ServiceError serverFullError();

} // namespace outland
