#pragma once

#include "core/Assets.h"
#include "screens/Game.h"
#include "support/FakeDesktop.h"
#include "support/FakeStorage.h"
#include "support/FakeVoice.h"
#include "support/TestContext.h"
#include "support/TestService.h"

namespace outland::test {

/// A whole game in virtual time, on a machine of its own, and a service that moves with its clock.
struct TestGame {
    /// Given `elsewhere`, the game plays on that service and not on its own.
    explicit TestGame(OsType osType = OsType::Desktop, Transport* elsewhere = nullptr)
        : game({clock,
                1,
                osType,
                {.messageOfTheDayFile = QUrl("file:///game/messageOfTheDay.json")},
                assets,
                sounds,
                microphone,
                voiceOutput,
                stores,
                credentials,
                dialogs,
                web,
                links,
                elsewhere ? *elsewhere : transport}) {
        QObject::connect(&clock, &Clock::frame, &game, [this] { service.clock.advance(Clock::kFrameSeconds); });
    }

    Clock clock{QDateTime(QDate(2024, 7, 1), QTime(12, 0))};
    Assets assets;
    FakeSounds sounds;
    FakeMicrophone microphone{clock.realTime()};
    FakeVoiceOutput voiceOutput{clock.realTime()};
    MemoryStores stores;
    FakeCredentials credentials;
    FakeFileDialogs dialogs;
    FakeWeb web;
    FakeLinks links;
    TestService service;
    MemoryTransport transport{service};
    Game game;
};

} // namespace outland::test
