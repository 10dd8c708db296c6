#pragma once

#include "platform/Random.h"
#include "platform/Timeline.h"

namespace outland {

class GameRoom;
class RoomDirectory;

/// Now and then sends a zombie into each room, at a random place and in the commander's keeping.
class ZombieSpawner {
public:
    static constexpr double kShortestPauseSeconds = 60;
    static constexpr double kLongestPauseSeconds = 180;

    ZombieSpawner(RoomDirectory& rooms, Timeline& realTime, std::uint64_t seed);

private:
    void scheduleWave();
    void spawn(GameRoom& room);

    RoomDirectory& rooms_;
    Schedule schedule_;
    Random random_;
    long long spawnedCount_ = 0;
};

} // namespace outland
