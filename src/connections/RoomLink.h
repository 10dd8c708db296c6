#pragma once

#include "connections/DataCompressor.h"
#include "connections/RequestLimit.h"
#include "connections/Roster.h"
#include "connections/RoundTrip.h"
#include "core/OsType.h"
#include "core/Room.h"
#include "platform/Timeline.h"

#include <deque>
#include <memory>
#include <set>

namespace outland {

class Clock;
class Kelvane;
class RoomConnection;

/// The real room: the way by which game data leaves for the service, and the gate through which it comes back.
class RoomLink : public Room {
    Q_OBJECT

public:
    RoomLink(Clock& clock, const Kelvane& kelvane, OsType osType);
    ~RoomLink() override;

    Membership& membership() { return membership_; }
    Roster& roster() { return roster_; }
    const Roster& roster() const { return roster_; }

    /// Null outside a room and offline.
    RoomConnection* connection() const { return connection_.get(); }

    /// Leaves the present room, if any, for another. The roster is up to date before any handler connected later runs.
    void enter(std::unique_ptr<RoomConnection> connection);

    /// Gives up the seat and the role, and drops whatever has not been sent yet.
    void leave();

    void sendDataToServer(GameData record) override;
    bool isInRoom(const QString& userID) const override { return userID == myUserID() || roster_.contains(userID); }

    /// Has the room reset everybody's game, with this player as the new commander.
    void sendResetGame();

    /// Tells the room that this player commands.
    void sendGameMasterID();

private:
    void sendBytes(const QByteArray& bytes, double handedOverAt);
    void processGameData(const QString& senderID, const QByteArray& bytes);
    bool isOfTheGameBefore(const GameData& record, const QString& senderID);
    void pingWhenQuiet();

    Clock& clock_;
    Timeline& realTime_;
    const Kelvane& kelvane_;
    OsType osType_;
    Roster roster_;
    RequestLimit requestLimit_;
    /// Members whose word that they have reset too has not come since the room's last reset.
    std::set<QString> resetting_;
    std::unique_ptr<RoomConnection> connection_;
    DataCompressor compressor_;
    std::deque<double> handedOverAt_; ///< When each record that the compressor holds was sent.
    RoundTrip roundTrip_;
    Schedule pings_;
    bool isPinging_ = false;
};

} // namespace outland
