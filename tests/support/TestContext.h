#pragma once

#include "core/GameContext.h"
#include "core/Kelvane.h"
#include "core/Notices.h"
#include "core/Room.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "support/FakeStorage.h"
#include "support/Printers.h"

#include <QStringList>

namespace outland::test {

/// Notes what is played.
class FakeSounds : public SoundLibrary {
public:
    void add(const QString&, std::function<QByteArray()>) override {}
    void play(const QString& name, const Playback& playback) override {
        played << name;
        lastPlayback = playback;
    }
    void stop(const QString&) override {}
    void stopAll() override { ++stopAllCount; }
    void setMasterVolume(double volume) override { masterVolume = volume; }

    QStringList played;
    Playback lastPlayback;
    int stopAllCount = 0;
    double masterVolume = 1;
};

/// Notes what the player is told.
class FakeNotices : public Notices {
public:
    void showAlert(Alert alert) override { alerts.push_back(std::move(alert)); }
    void buildPanel(const QString& text) override { statuses << (status = text); }
    void removePanel() override { status.clear(); }
    void gameOverPanel(const QString& title, const QString& message) override { messages.push_back({title, message}); }
    void callout(const QString&, HintAnchor, HintDirection) override {}
    void exitGame() override {}

    std::vector<Alert> alerts;
    std::vector<Alert> messages;
    QString status;
    QStringList statuses;
};

/// A room of one that keeps what is sent and echoes it at once. It begins offline.
class FakeRoom : public Room {
public:
    /// With the largest budget that a room may set, so that only a test of the budget meets it.
    FakeRoom() { membership_ = {.playerName = QStringLiteral("Ranger"), .isOfflineMode = true, .maxUnits = 1000}; }

    Membership& membership() { return membership_; }

    void goOnline(const QString& myUserID, const QString& gameMasterID) {
        membership_.isOfflineMode = false;
        membership_.myUserID = myUserID;
        membership_.gameMasterID = gameMasterID;
    }

    void sendDataToServer(GameData record) override {
        sent.push_back(record);
        if (echoes)
            deliver(record, myUserID());
    }

    void deliver(const GameData& record, const QString& senderID) { emit received(record, senderID); }

    template <typename Action>
    std::vector<Action> sentOf() const {
        std::vector<Action> actions;
        for (const GameData& record : sent) {
            if (const auto* action = std::get_if<Action>(&record))
                actions.push_back(*action);
        }
        return actions;
    }

    std::vector<GameData> sent;
    bool echoes = true;
};

/// Everything that rules need from outside, in virtual time and with seeded dice.
struct TestContext {
    explicit TestContext(std::uint64_t seed = 1, OsType osType = OsType::Desktop)
        : random(seed), context{clock, random, kelvane, room, notices, osType} {}

    Clock clock{QDateTime(QDate(2024, 7, 1), QTime(12, 0))};
    Random random;
    FakeSounds sounds;
    MemoryStores stores;
    FakeCredentials credentials;
    Kelvane kelvane{sounds, stores, credentials};
    FakeRoom room;
    FakeNotices notices;
    GameContext context;
};

} // namespace outland::test
