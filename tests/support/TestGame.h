#pragma once

#include "core/Assets.h"
#include "screens/Game.h"
#include "service/WebSocketTransport.h"
#include "support/FakeDesktop.h"
#include "support/FakeStorage.h"
#include "support/FakeVoice.h"
#include "support/TestContext.h"

namespace outland::test {

/// A whole game in virtual time, on a machine of its own.
struct TestGame {
    explicit TestGame(OsType osType = OsType::Desktop)
        : game({clock,
                1,
                osType,
                {},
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
    WebSocketTransport transport{QUrl()};
    Game game;
};

} // namespace outland::test
