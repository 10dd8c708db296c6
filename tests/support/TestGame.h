#pragma once

#include "support/GameMachine.h"
#include "support/TestService.h"

namespace outland::test {

/// A service and one way to it. As a base class it is there before the game that connects to it.
struct OwnService {
    TestService service;
    MemoryTransport transport{service};
};

/// One player's whole game, and a service that moves with its clock.
struct TestGame : OwnService, GameMachine {
    /// Given `elsewhere`, the game plays on that service and not on its own.
    explicit TestGame(OsType osType = OsType::Desktop, Transport* elsewhere = nullptr)
        : GameMachine(elsewhere ? *elsewhere : transport, {.osType = osType}) {
        QObject::connect(&clock, &Clock::frame, &game, [this] { service.clock.advance(Clock::kFrameSeconds); });
    }
};

} // namespace outland::test
