#pragma once

#include "core/GameData.h"

#include <QObject>

#include <algorithm>
#include <cmath>
#include <optional>
#include <type_traits>

namespace outland {

/// Who this player is, and on what terms the present room plays.
struct Membership {
    QString playerName;
    bool isRegistered = false;
    bool isOfflineMode = false;
    QString myUserID;     ///< Empty outside a room and offline.
    QString gameMasterID; ///< The Incident Commander's id; empty while the room has none.
    double maxUnits = 5;  ///< Each player's budget.
    int maxPlayers = 5;
};

/// The rules' door to the other players: who am I, am I the commander, send this record, tell me of that one.
class Room : public QObject {
    Q_OBJECT

public:
    const QString& playerName() const { return membership_.playerName; }
    bool isRegistered() const { return membership_.isRegistered; }
    bool isOfflineMode() const { return membership_.isOfflineMode; }
    const QString& myUserID() const { return membership_.myUserID; }
    const QString& gameMasterID() const { return membership_.gameMasterID; }
    double maxUnits() const { return membership_.maxUnits; }
    int maxPlayers() const { return membership_.maxPlayers; }

    /// Whether this player is the Incident Commander, as one always is offline.
    bool isGameMaster() const { return isOfflineMode() || (!myUserID().isEmpty() && myUserID() == gameMasterID()); }

    bool isTarget(const QString& targetUser) const { return targetUser == kAllUsers || targetUser == myUserID(); }

    /// What the game believes at most of how long a record takes one way. A worse line is guessed at no further.
    static constexpr double kLongestLegSeconds = 1;

    /// How long this player's records take to reach the room, in seconds of real time; 0 offline and until the room
    /// has sent one back.
    double legSeconds() const { return legSeconds_; }

    /// That, as the `lag` of a record: whole milliseconds, and none while it is not known. A record that tells how
    /// things stood at the clock's last reading, and leaves a while after it, adds that while.
    std::optional<int> lagToTell(double sinceReading = 0) const {
        const int lag = static_cast<int>(std::lround((legSeconds_ + sinceReading) * kMillisecondsPerSecond));
        return lag > 0 ? std::optional(lag) : std::nullopt;
    }

    /// How long before this client's clock reading a record that the room has just brought was sent, by the `lag`
    /// that its sender told with it. A record that came between two frames is that much younger than its way took,
    /// and one sent after the clock's reading has a negative age.
    double ageOf(std::optional<int> senderLag) const {
        return std::clamp(senderLag.value_or(0) / kMillisecondsPerSecond, 0.0, kLongestLegSeconds) + legSeconds_ -
               heardAfterReading_;
    }

    /// Sends a record to every member, this one included. Offline it is applied before the call returns.
    virtual void sendDataToServer(GameData record) = 0;

    /// Whether that player is in the room now, as far as this client has heard.
    virtual bool isInRoom(const QString& userID) const { return !userID.isEmpty(); }

    /// Calls `handler(action)` or `handler(action, senderID)` for each record of one action, while `context` lives.
    /// The record is well-formed and its sender may send it; whether it fits the map is for the handler to check.
    template <typename Action, typename Handler>
    void on(const QObject* context, Handler handler) {
        connect(this, &Room::received, context, [handler](const GameData& record, const QString& senderID) {
            const auto* action = std::get_if<Action>(&record);
            if (!action)
                return;
            if constexpr (std::is_invocable_v<Handler, const Action&>)
                handler(*action);
            else
                handler(*action, senderID);
        });
    }

signals:
    /// A record was accepted. Offline the sender's id is empty, like one's own.
    void received(const outland::GameData& record, const QString& senderID);

protected:
    Membership membership_;
    double legSeconds_ = 0;
    /// How long after the clock's last reading the record that is being read came, in real time.
    double heardAfterReading_ = 0;

private:
    static constexpr double kMillisecondsPerSecond = 1000;
};

} // namespace outland
