#pragma once

#include "core/Assets.h"
#include "screens/Game.h"
#include "support/FakeDesktop.h"
#include "support/FakeStorage.h"
#include "support/FakeVoice.h"
#include "support/TestContext.h"

namespace outland::test {

/// What sets one player's machine apart from another's.
struct MachineSetup {
    OsType osType = OsType::Desktop;
    std::uint64_t seed = 1;
    QDateTime now{QDate(2024, 7, 1), QTime(12, 0)};
    MemoryStores stores; ///< What an earlier run left on the device.
};

/// A whole game in virtual time, on a machine of its own.
struct GameMachine {
    GameMachine(Transport& transport, const MachineSetup& setup)
        : clock(setup.now), stores(setup.stores),
          game({clock,
                setup.seed,
                setup.osType,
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
                transport}) {}

    Clock clock;
    static inline const Assets assets; ///< Shared, since decoding the pictures takes longer than most tests.
    FakeSounds sounds;
    FakeMicrophone microphone{clock.realTime()};
    FakeVoiceOutput voiceOutput{clock.realTime()};
    MemoryStores stores;
    FakeCredentials credentials;
    FakeFileDialogs dialogs;
    FakeWeb web;
    FakeLinks links;
    Game game;
};

} // namespace outland::test
