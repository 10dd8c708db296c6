#pragma once

#include "service/ServiceClient.h"

#include <cstdio>

namespace outland::bench {

/// The terms on which a bench's players open their rooms. The editor's rooms need no map in the store.
inline RoomData benchRoom(const QString& roomID) {
    return {.name = roomID, .map = kNewMapKey, .maxUnits = 50, .maxPlayers = kMaxRoomPlayers, .minVersion = 0.716};
}

/// Says why a player got no seat, for the first few of them, so that a refusing server shows without a flood.
inline void tellOfNoSeat(const ServiceError& error) {
    static int told = 0;
    if (told++ < 3)
        std::fprintf(stderr, "no seat: %s\n", qUtf8Printable(error.text));
}

} // namespace outland::bench
