/*
 * Puts the cell states that arrive over the room connection, singly or in a batch, onto the map if
 * they are addressed to this player. The handlers end with the connection or the map, whichever
 * goes first, but they hold the room by reference, so it must outlive them.
 */
#include "connections/RoomBlits.h"

#include "core/GameDataCodec.h"
#include "core/Room.h"
#include "maps/Map.h"
#include "service/RoomConnection.h"

namespace outland {
namespace {

void apply(const CellBlit& blit, Map& map) {
    TerrainCell* cell = map.grid().cell(blit.i, blit.j);
    if (!cell)
        return;
    // State and water are set before the redraw, which would otherwise show the old cell.
    map.fire().setState(*cell, blit.state);
    cell->waterCount = receivedWaterCount(blit.waterCount);
    map.painter().blitIt(*cell);
}

bool isState(int code) {
    return code >= 0 && code <= static_cast<int>(TerrainState::CUT_WET);
}

} // namespace

void applyRoomBlits(const RoomConnection& connection, const Room& room, Map& map) {
    QObject::connect(&connection, &RoomConnection::blit, &map, [&room, &map](const Blit& blit) {
        if (room.isTarget(blit.targetUser) && isState(blit.state))
            apply({blit.i, blit.j, static_cast<TerrainState>(blit.state), blit.waterCount}, map);
    });
    QObject::connect(&connection, &RoomConnection::allBlits, &map,
                     [&room, &map](const QByteArray& bytes, const QString& targetUser) {
                         if (!room.isTarget(targetUser))
                             return;
                         // A batch that cannot be decoded becomes an empty list and changes no
                         // cell.
                         for (const CellBlit& blit : decodeAllBlits(bytes).value_or(std::vector<CellBlit>()))
                             apply(blit, map);
                     });
}

} // namespace outland
