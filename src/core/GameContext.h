#pragma once

#include "core/OsType.h"

namespace outland {

class Clock;
class Kelvane;
class Notices;
class Random;
class Room;

/// What the rules are given from outside. All of it outlives them.
struct GameContext {
    Clock& clock;
    Random& random;
    Kelvane& kelvane;
    Room& room;
    Notices& notices;
    OsType osType;
};

} // namespace outland
