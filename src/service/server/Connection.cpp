#include "service/server/Connection.h"

#include "service/HandOff.h"
#include "service/server/GameRoom.h"
#include "service/server/RelayLane.h"
#include "service/server/Session.h"

#include <QThread>

namespace outland {

Connection::Connection(std::unique_ptr<Link> link, Timeline& realTime)
    : realTime_(&realTime), channel_(std::move(link), realTime) {
    mailbox_.setParent(this);
    channel_.setParent(this);
    connect(&channel_, &Channel::arriving, this, &Connection::meter);
    connect(&channel_, &Channel::received, this, &Connection::receive);
    connect(&channel_, &Channel::closed, this, [this] {
        later_.clear();
        leave();
        emit ended();
    });
}

// Only when the server stops: the others are not told, since they lose the server too.
Connection::~Connection() {
    markHandOff();
    mailbox_.setParent(nullptr);
    channel_.setParent(nullptr);
    if (isJoined())
        seat_->room->forget(userID_);
}

// While the connection moves, the answer to its seat is still to come, and later answers must not pass it.
void Connection::send(const QCborArray& message) {
    if (isMoving_)
        later_.push_back([this, message] { send(message); });
    else
        channel_.send(message);
}

void Connection::takeSeat(Seat seat) {
    if (isMoving_)
        return later_.push_back([this, seat] { takeSeat(seat); });
    leave();
    const quint64 number = seat.number;
    seat_ = std::move(seat);
    if (seat_->lane->anchor().thread() == thread())
        return join();
    // Not at once: this may be called from within the socket's own signal, which must not find itself moved.
    isMoving_ = true;
    markHandOff();
    QMetaObject::invokeMethod(
        this,
        [this, number] {
            markHandOff();
            moveToLane(number);
        },
        Qt::QueuedConnection);
}

void Connection::leaveSeat(quint64 number) {
    if (isMoving_)
        later_.push_back([this, number] { leaveSeat(number); });
    else if (seat_ && seat_->number == number)
        leave();
}

void Connection::meter(qsizetype bytes, qsizetype valueCount) {
    arrivingBytes_ = bytes;
    floodGuard_.setCommander(isJoined() && seat_->room->gameMasterID() == userID_);
    if (!isSignedIn_ && bytes > Session::kMaxRequestBytes)
        channel_.drop(QStringLiteral("An oversized message before signing in."));
    else if (!floodGuard_.admitsMessage(bytes, valueCount, realTime_->now()))
        channel_.drop(QStringLiteral("A flood of messages."));
}

void Connection::receive(const QString& name, const QCborArray& message) {
    if (Session::isRequest(name)) {
        if (floodGuard_.admitsRequest(realTime_->now()))
            emit requested(name, message, arrivingBytes_);
        else
            channel_.drop(QStringLiteral("A flood of requests."));
    } else if (name == message::kResetGame && !floodGuard_.admitsReset(realTime_->now())) {
        channel_.drop(QStringLiteral("A flood of resets."));
    } else if (isMoving_) {
        later_.push_back([this, name, message] { relay(name, message); });
    } else {
        relay(name, message);
    }
}

void Connection::relay(const QString& name, const QCborArray& message) {
    if (name != message::kLeaveRoom) {
        if (isJoined())
            seat_->room->handle(userID_, name, message.at(1), realTime_->now());
    } else if (seat_ && message.at(1) == seat_->ticket) {
        const quint64 number = seat_->number;
        leave();
        emit left(number);
    }
}

void Connection::moveToLane(quint64 number) {
    Mailbox* anchor = nullptr;
    if (seat_ && seat_->number == number && channel_.isOpen()) {
        const RelayLane& lane = *seat_->lane;
        anchor = &lane.anchor();
        realTime_ = &lane.realTime();
        channel_.moveTo(*anchor, lane.realTime());
        markHandOff();
        moveToThread(anchor->thread());
    }
    mailbox_.post([this, number, anchor] { arrive(number, anchor); });
}

// What came meanwhile is done in order, and may send the connection on its way again.
void Connection::arrive(quint64 number, Mailbox* anchor) {
    isMoving_ = false;
    if (anchor)
        channel_.settle(*anchor);
    // A channel dropped before it could move stays behind, and must not touch the room from here.
    if (seat_ && seat_->number == number && seat_->lane->anchor().thread() == thread())
        join();
    auto pending = std::exchange(later_, {});
    for (auto next = pending.begin(); next != pending.end() && !isMoving_; ++next) {
        (*next)();
        if (isMoving_)
            later_.insert(later_.end(), std::next(next), pending.end());
    }
}

// The seat is granted only here, on the room's lane, so that nothing relayed after the answer passes the member by.
void Connection::join() {
    channel_.send({message::kReply, seat_->ticket, QCborValue(nullptr)});
    userID_ = seat_->room->join(channel_, {seat_->playerName, seat_->key, seat_->isAdmin, [this] { closeSeat(); }});
}

// The room has voted the member out. It gives the seat up as if it had left by itself; the client may take another.
void Connection::closeSeat() {
    const quint64 number = seat_->number;
    leave();
    emit left(number);
}

void Connection::leave() {
    if (isJoined())
        seat_->room->leave(userID_);
    seat_.reset();
    userID_.clear();
}

} // namespace outland
