#pragma once

#include "service/RoomData.h"
#include "service/server/Identity.h"
#include "service/server/RoomVotes.h"

#include <QCborArray>

#include <functional>
#include <map>
#include <mutex>
#include <vector>

namespace outland {

class Channel;

/// One open room: its members in the order of joining, its commander, and the relay between them. Its id, data and
/// opener never change, and any thread may ask whom it has voted out; the rest is for its lane's thread alone.
class GameRoom {
public:
    GameRoom(QString id, RoomData data, Identity opener)
        : id_(std::move(id)), data_(std::move(data)), opener_(std::move(opener)) {}

    const QString& id() const { return id_; }
    const RoomData& data() const { return data_; }
    const Identity& opener() const { return opener_; }
    const QString& gameMasterID() const { return gameMasterID_; }

    /// A player whom the others voted out stays out for as long as the game's record of it lasts at most, or until the
    /// room closes. `now` is in seconds of real time.
    static constexpr double kBarredSeconds = 12 * 60 * 60;
    bool isBarred(const QString& key, double now) const;

    /// Who takes a seat. `closeSeat` gives the seat up, as `leave` would, when the others vote the member out.
    struct Entrant {
        QString playerName;
        QString key;          ///< Of the player's `Identity`.
        bool isAdmin = false; ///< Stays whatever the vote.
        std::function<void()> closeSeat;
    };

    /// Seats and announces a member, and returns the member's user id. `channel` must last until `leave`.
    QString join(Channel& channel, Entrant entrant);
    void leave(const QString& userID);

    /// Lets a member go without a word to the others, as when the server stops.
    void forget(const QString& userID);

    /// Acts on a member's message. Every message that a member sends to the room passes here, game data included; one
    /// that is malformed or oversteps the member's rights is ignored. `now` is in seconds of the lane's real time.
    void handle(const QString& senderID, const QString& name, const QCborValue& argument, double now);

    void broadcast(const QCborArray& message);

private:
    struct Member {
        QString userID;
        Entrant entrant;
        Channel* channel;
    };

    bool isMember(const QString& userID) const;
    void relayGameData(const QString& senderID, const QByteArray& bytes, double now);
    void closeSeatsOf(const QStringList& userIDs, double now);

    QString id_;
    RoomData data_;
    Identity opener_;
    std::vector<Member> members_;
    qint64 lastUserID_ = 0;
    QString gameMasterID_;
    RoomVotes votes_;
    mutable std::mutex barredLock_;
    std::map<QString, double> barredAt_; ///< By the player's key.
};

} // namespace outland
