#pragma once

#include "platform/Random.h"
#include "platform/Timeline.h"

namespace outland {

class RoomDirectory;
struct OpenRoom;

/// Now and then sends a zombie into each room, at a random place and in the commander's keeping.
class ZombieSpawner {
public:
    static constexpr double kShortestPauseSeconds = 60;
    static constexpr double kLongestPauseSeconds = 180;

    ZombieSpawner(RoomDirectory& rooms, Timeline& realTime, std::uint64_t seed);

private:
    void scheduleWave();
    void spawn(const OpenRoom& room);

    RoomDirectory& rooms_;
    Schedule schedule_;
    Random random_;
    long long spawnedCount_ = 0;
};

} // namespace outland
