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
        for (const OpenRoom& room : rooms_.rooms())
            spawn(room);
        scheduleWave();
    });
}

void ZombieSpawner::spawn(const OpenRoom& room) {
    const RoomData& data = room.data();
    const bool isWorkshop = data.map == kNewMapKey || data.terrainWidth == 0 || data.terrainHeight == 0;
    if (isWorkshop)
        return;
    // The middle of a cell is never 0, which would stand for the middle of each player's view.
    const auto placeAlong = [this](int cells) { return (random_.randomizeNumber(0, cells - 1) + 0.5) * kCellPixels; };
    const double x = placeAlong(data.terrainWidth);
    const double y = placeAlong(data.terrainHeight);
    const QString unitID = QStringLiteral("%1-Zombie-%2").arg(kRoomSenderID).arg(spawnedCount_++);
    // The commander is known only on the room's lane.
    room.lane->anchor().post([relay = room.relay, x, y, unitID] {
        const Record addUnit{{"action", kAddUnitAction}, {"userID", relay->gameMasterID()},
                             {"playerName", ""},         {"xPlacement", x},
                             {"yPlacement", y},          {"type", kZombieType},
                             {"unitID", unitID}};
        relay->broadcast({message::kGameData, kRoomSenderID, encodePayload(addUnit)});
    });
}

} // namespace outland
