#pragma once

#include <QList>
#include <QObject>

#include <functional>

class QCborArray;
class QCborValue;

namespace outland {

/// A member of a room, as the first message lists them.
struct RoomMember {
    QString userID;
    QString name;

    bool operator==(const RoomMember&) const = default;
};

/// The announcement of a member who has joined.
struct ChatJoin {
    QString userID;
    QString gameMasterID; ///< Empty for the first to enter, who is to claim the role.
    QString name;
    QString maxUnits; ///< A number as text; empty for "unchanged", like `maxPlayers`.
    QString maxPlayers;
};

/// The room's word on the state of one cell.
struct Blit {
    int i = 0;
    int j = 0;
    int state = 0;
    int waterCount = 0;
    QString targetUser;
};

/// A seat in a game room. Destroying it leaves the room, and is safe from within its own signals.
class RoomConnection : public QObject {
    Q_OBJECT

public:
    ~RoomConnection() override;

    bool isConnected() const { return static_cast<bool>(send_); }

    /// Gives up the seat but not the sign-in. No signal follows, and nothing more is sent.
    void leave();

    // The room relays each of these to every member, this one included. What exceeds `kMaxPayloadBytes` is not sent.
    void sendGameData(const QByteArray& bytes);
    void sendChatMessage(const QString& text);
    void sendChatGlobalMessage(const QString& text);
    void sendGameMasterID(const QString& myUserID);
    void sendResetGame(const QString& myUserID);

    /// Asks the service for a pong, by which a member who has sent nothing for a while times its line.
    void ping();

signals:
    /// The first message of all. The members are in the order of joining, so this one is the last.
    void chatInit(const QString& myUserID, const QList<outland::RoomMember>& members);
    void chatJoin(const outland::ChatJoin& join);
    void chatLeft(const QString& userID);
    void chatMessage(const QString& senderID, const QString& text);
    void chatGlobalMessage(const QString& senderID, const QString& text);
    void gameMasterID(const QString& userID);
    void resetGame(const QString& userID);
    void gameData(const QString& senderID, const QByteArray& bytes);
    void loadMap(const QString& userID);
    void blit(const outland::Blit& blit);
    void allBlits(const QByteArray& bytes, const QString& targetUser);

    /// The service answered a ping of this client's, its own or the connection's, that left at `sentAt`.
    void ponged(double sentAt);

    /// The service or the network ended the connection.
    void disconnected();

private:
    friend class ServiceClient;
    using Send = std::function<void(const QCborArray&)>;

    /// `ticket` is the number of the request that won the seat.
    RoomConnection(qint64 ticket, Send send) : ticket_(ticket), send_(std::move(send)) {}

    void send(QLatin1String name, const QCborValue& argument, qsizetype bytes = 0);
    void deliver(const QString& name, const QCborArray& message);
    void detach() { send_ = nullptr; }

    qint64 ticket_;
    Send send_;
};

} // namespace outland
