#pragma once

#include "core/Penalties.h"
#include "service/PlayerObject.h"

#include <QObject>

namespace outland {

class Clock;
class ServiceClient;
class Settings;
struct Membership;

/// What is on record about the player: in the player object where it has room for it, and otherwise on the device.
class PlayerAccount : public QObject {
    Q_OBJECT

public:
    PlayerAccount(ServiceClient& client, Settings& settings, const Clock& clock)
        : client_(client), settings_(settings), clock_(clock) {}

    /// Takes the object that a sign-in loaded: fills in what an account's lacks, and forgives old kicks and crashes.
    void adopt(PlayerObject object, const Membership& player);

    /// None before sign-in and offline.
    const std::optional<PlayerObject>& playerObject() const { return playerObject_; }
    std::optional<UserType> userType() const { return playerObject_ ? playerObject_->userType : std::nullopt; }

    bool showElevationLines() const { return playerObject_ && playerObject_->showElevationLines.value_or(false); }
    bool showImpassableTerrain() const { return playerObject_ && playerObject_->showImpassableTerrain.value_or(false); }
    void setShowElevationLines(bool isShown) { setOption(&PlayerObject::showElevationLines, isShown); }
    void setShowImpassableTerrain(bool isShown) { setOption(&PlayerObject::showImpassableTerrain, isShown); }

    bool wasKickedFrom(const QString& roomID) const;
    void recordKick(const QString& roomID);

    CrashRecord crashRecord() const;
    void recordCrash();

signals:
    /// A player object was adopted, or one of its display options changed.
    void optionsChanged();

private:
    void complete(PlayerObject& object, const QString& playerName) const;
    void expireKicks(PlayerObject& object);
    void expireCrashes(PlayerObject& object);
    void setOption(std::optional<bool> PlayerObject::*option, bool isOn);
    bool isOlderThan(const QString& dateText, qint64 seconds) const;

    ServiceClient& client_;
    Settings& settings_;
    const Clock& clock_;
    std::optional<PlayerObject> playerObject_;
};

} // namespace outland
