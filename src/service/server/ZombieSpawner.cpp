#include "service/server/ZombieSpawner.h"

#include "platform/Payload.h"
#include "service/server/RoomDirectory.h"

namespace outland {
namespace {

// The only game data that the service writes; all else it relays unread.
constexpr int kAddUnitAction = 24;
constexpr int kZombieType = 14;
constexpr double kCellPixels = 8;

} // namespace

ZombieSpawner::ZombieSpawner(RoomDirectory& rooms, Timeline& realTime, std::uint64_t seed)
    : rooms_(rooms), schedule_(realTime), random_(seed) {
    scheduleWave();
}

void ZombieSpawner::scheduleWave() {
    schedule_.after(random_.uniform(kShortestPauseSeconds, kLongestPauseSeconds), [this] {
        for (GameRoom& room : rooms_.rooms())
            spawn(room);
        scheduleWave();
    });
}

void ZombieSpawner::spawn(GameRoom& room) {
    const RoomData& data = room.data();
    const bool isWorkshop = data.map == kNewMapKey || data.terrainWidth == 0 || data.terrainHeight == 0;
    if (isWorkshop)
        return;
    // The middle of a cell is never 0, which would stand for the middle of each player's view.
    const auto placeAlong = [this](int cells) { return (random_.randomizeNumber(0, cells - 1) + 0.5) * kCellPixels; };
    const Record addUnit{{"action", kAddUnitAction},
                         {"userID", room.gameMasterID()},
                         {"playerName", ""},
                         {"xPlacement", placeAlong(data.terrainWidth)},
                         {"yPlacement", placeAlong(data.terrainHeight)},
                         {"type", kZombieType},
                         {"unitID", QStringLiteral("%1-Zombie-%2").arg(kRoomSenderID).arg(spawnedCount_++)}};
    room.broadcast({message::kGameData, kRoomSenderID, encodePayload(addUnit)});
}

} // namespace outland
