#pragma once

#include "service/Channel.h"
#include "service/server/FloodGuard.h"
#include "service/server/Mailbox.h"

#include <functional>
#include <memory>
#include <optional>

namespace outland {

class GameRoom;
class RelayLane;

/// One client's end of the server, on the thread where its socket is. It meters and reads what the client sends,
/// relays its room messages on its room's lane, and passes its requests on to its session on the server's own thread.
///
/// Its functions are for its own thread alone: a session calls them through `post`.
class Connection : public QObject {
    Q_OBJECT

public:
    struct Seat {
        std::shared_ptr<GameRoom> room;
        RelayLane* lane;
        qint64 ticket;  ///< The id of the request that took the seat, which a leaving member names.
        quint64 number; ///< The session's own count of seats, which no client can repeat.
        QString playerName;
        QString key; ///< Of the player's identity.
        bool isAdmin = false;
    };

    Connection(std::unique_ptr<Link> link, Timeline& realTime);
    ~Connection() override;

    /// Runs `work` on the connection's thread, in order.
    void post(std::function<void()> work) { mailbox_.post(std::move(work)); }

    void send(const QCborArray& message);
    void drop(const QString& reason) { channel_.drop(reason); }
    void setSignedIn() { isSignedIn_ = true; }

    /// Leaves the seat held, if any, and joins the room on its lane, moving there first if it must; then answers the
    /// request for the seat.
    void takeSeat(Seat seat);
    void leaveSeat(quint64 number);

signals:
    void requested(const QString& name, const QCborArray& message, qsizetype bytes);

    /// The member left the seat of that `number` by itself.
    void left(quint64 number);

    /// The client is gone and has left its room. The handler may destroy the connection.
    void ended();

private:
    void meter(qsizetype bytes, qsizetype valueCount);
    void receive(const QString& name, const QCborArray& message);
    void relay(const QString& name, const QCborArray& message);
    void moveToLane(quint64 number);
    void arrive(quint64 number, Mailbox* anchor);
    void join();
    void leave();
    void closeSeat();
    bool isJoined() const { return seat_ && !userID_.isEmpty(); }

    Timeline* realTime_;
    Mailbox mailbox_;
    Channel channel_;
    FloodGuard floodGuard_;
    qsizetype arrivingBytes_ = 0;
    bool isSignedIn_ = false;
    std::optional<Seat> seat_; ///< Taken, or being taken while the connection moves to the room's lane.
    QString userID_;           ///< In the room; empty until joined.
    bool isMoving_ = false;
    std::vector<std::function<void()>> later_; ///< What came while the connection moved, in order.
};

} // namespace outland
