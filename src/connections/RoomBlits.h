#pragma once

namespace outland {

class Map;
class Room;
class RoomConnection;

/// Lets the room itself set the state of cells, for as long as the connection lasts.
void applyRoomBlits(const RoomConnection& connection, const Room& room, Map& map);

} // namespace outland
