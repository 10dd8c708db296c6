/*
 * Turns calls into numbered requests over a channel that is opened when first needed, and matches
 * each answer to its handler by that number. Public methods wrap the caller's handler and end in
 * request(), which files it in pending_ with a time-out; an answer, the time-out or a closed
 * channel then completes it through finish(). Messages that are not answers go to the current
 * room. A successful sign-in leaves a renewal message, which openChannel() sends first on a later
 * channel while held_ keeps other messages back until it is answered.
 */
#include "service/ServiceClient.h"

#include "service/CborFields.h"
#include "service/Channel.h"

namespace outland {
namespace {

// Requests count from 1.
constexpr int kRenewalID = 0;

// The QPointer turns null when the context is destroyed, and the result is then dropped. A context
// that is null from the start drops it too, and an empty handler is allowed.
template <typename T>
OnResult<T> whileAlive(const QObject* context, OnResult<T> handler) {
    return [context = QPointer(context), handler = std::move(handler)](ServiceResult<T> result) {
        if (context && handler)
            handler(std::move(result));
    };
}

/// A handler of raw replies that passes on an error as it is, and a value as `read` makes it.
template <typename T, typename Read>
OnResult<QCborValue> reading(const QObject* context, OnResult<T> handler, Read read) {
    // `read` runs before the wrapped handler checks the context, so it must not use anything that
    // the context owns.
    return [handler = whileAlive(context, std::move(handler)), read](const ServiceResult<QCborValue>& reply) {
        if (reply)
            handler(read(*reply));
        else
            handler(reply.error());
    };
}

OnResult<QCborValue> acknowledging(const QObject* context, OnResult<> handler) {
    return reading(context, std::move(handler), [](const QCborValue&) { return Done{}; });
}

// The enum value is an index into kMapIndexNames, so both must keep the same order: ByMapID is 3
// and picks "ByMapID".
QCborArray rangeOf(MapIndex index, const QString& value) {
    return {message::kMapsTable, QLatin1String(kMapIndexNames[static_cast<int>(index)]), value};
}

} // namespace

ServiceClient::ServiceClient(Transport& transport, Timeline& realTime)
    : transport_(transport), realTime_(realTime), schedule_(realTime) {}

// A seat belongs to whoever received it and may outlive the client. Its callback captures `this`,
// so it must be cleared here.
ServiceClient::~ServiceClient() {
    if (room_)
        room_->detach();
}

void ServiceClient::logIn(const QString& playerName, const QString& password, const QObject* context,
                          OnResult<> handler) {
    // The renewal is a complete message with its own number, while the arguments before it get
    // their name and number from request().
    signIn(message::kLogIn, {playerName, password}, {message::kLogIn, kRenewalID, playerName, password},
           acknowledging(context, std::move(handler)));
}

void ServiceClient::connectAsGuest(const QString& playerName, const QObject* context, OnResult<> handler) {
    signIn(message::kGuest, {playerName}, {message::kGuest, kRenewalID, playerName},
           acknowledging(context, std::move(handler)));
}

void ServiceClient::registerAccount(const Registration& registration, const QObject* context, OnResult<> handler) {
    const auto& [playerName, password, email, newsletter] = registration;
    // The renewal is a logIn, not a second register, because the account exists once this request
    // has succeeded.
    signIn(message::kRegister, {playerName, password, email, newsletter},
           {message::kLogIn, kRenewalID, playerName, password}, acknowledging(context, std::move(handler)));
}

void ServiceClient::recoverPassword(const QString& userIDOrEmail, const QObject* context, OnResult<> handler) {
    request(message::kRecover, {userIDOrEmail}, acknowledging(context, std::move(handler)));
}

void ServiceClient::loadPlayerObject(const QObject* context, OnResult<PlayerObject> handler) {
    request(message::kLoadPlayer, {}, reading(context, std::move(handler), [](const QCborValue& object) {
                return PlayerObject::fromCbor(object.toMap());
            }));
}

void ServiceClient::savePlayerObject(const PlayerObject& object, const QObject* context, OnResult<> handler) {
    request(message::kSavePlayer, {object.toCbor()}, acknowledging(context, std::move(handler)));
}

void ServiceClient::loadMapDocument(const QString& key, const QObject* context,
                                    OnResult<std::optional<QCborMap>> handler) {
    request(message::kLoad, {message::kMapsTable, key},
            reading(context, std::move(handler), [](const QCborValue& document) {
                // An answer that is not a map counts as success without a document, which the
                // caller can tell from an error.
                return document.isMap() ? std::optional(document.toMap()) : std::nullopt;
            }));
}

void ServiceClient::loadMapRange(MapIndex index, const QString& value, int limit, const QObject* context,
                                 OnResult<QList<QCborMap>> handler) {
    loadPages(rangeOf(index, value), limit, {}, {}, whileAlive(context, std::move(handler)));
}

// A thousand thumbnails do not fit into one message, so a range comes in pages.
void ServiceClient::loadPages(const QCborArray& range, int limit, const QString& afterKey, QList<QCborMap> documents,
                              OnResult<QList<QCborMap>> handler) {
    // Each page asks only for what is still missing: with a limit of 1000 and 400 documents
    // collected, the next request asks for 600 after the last key.
    request(message::kLoadRange, range + (limit - documents.size()) + afterKey,
            [=, this](const ServiceResult<QCborValue>& reply) mutable {
                // An error on a later page discards the documents already collected.
                if (!reply)
                    return handler(reply.error());
                const QCborArray page = (*reply)[0].toArray();
                for (const QCborValue& document : page)
                    documents.append(document.toMap());
                const QString lastKey = (*reply)[1].toString();
                // The range ends with an empty page, a missing last key or a reached limit.
                // Without the first two checks, a range shorter than the limit would be requested
                // again and again.
                if (page.isEmpty() || lastKey.isEmpty() || documents.size() >= limit)
                    return handler(std::move(documents));
                loadPages(range, limit, lastKey, std::move(documents), std::move(handler));
            });
}

void ServiceClient::deleteMapRange(MapIndex index, const QString& value, const QObject* context, OnResult<> handler) {
    request(message::kDeleteRange, rangeOf(index, value), acknowledging(context, std::move(handler)));
}

void ServiceClient::listRooms(int limit, const QObject* context, OnResult<QList<RoomInfo>> handler) {
    request(message::kListRooms, {kRoomType, limit}, reading(context, std::move(handler), [](const QCborValue& rows) {
                QList<RoomInfo> rooms;
                for (const QCborValue row : rows.toArray()) {
                    rooms.append(
                        {row[0].toString(), RoomData::fromCbor(row[1].toMap()), cbor::as<int>(row[2]).value_or(0)});
                }
                return rooms;
            }));
}

void ServiceClient::createJoinRoom(const QString& roomID, const RoomData& data, const QObject* context,
                                   OnResult<Seat> handler) {
    requestSeat(message::kCreateJoinRoom, {roomID, data.toCbor(), kRoomType}, context, std::move(handler));
}

void ServiceClient::joinRoom(const QString& roomID, const RoomData& joinData, const QObject* context,
                             OnResult<Seat> handler) {
    requestSeat(message::kJoinRoom, {roomID, joinData.toCbor()}, context, std::move(handler));
}

void ServiceClient::requestSeat(QLatin1String name, const QCborArray& arguments, const QObject* context,
                                OnResult<Seat> handler) {
    // The client serves one seat at a time, so the old one is given up before the new one is
    // requested.
    if (room_)
        room_->leave();
    // This predicts the number that request() is about to assign, 8 if the last was 7. No other
    // request may come in between, or the seat would later leave with the wrong ticket.
    const qint64 ticket = lastRequestID_ + 1;
    request(name, arguments,
            [this, ticket, handler = whileAlive(context, std::move(handler))](const ServiceResult<QCborValue>& reply) {
                // A seat that nobody takes is given up, even one that the service grants after the time-out.
                Seat seat(new RoomConnection(ticket, [this](const QCborArray& message) { send(message); }));
                if (!reply) {
                    // Destroying the seat sends leaveRoom with its ticket. Doing so before the
                    // handler runs puts that message ahead of anything the handler sends.
                    seat.reset();
                    return handler(reply.error());
                }
                // When two seat requests overlap, the seat answered last takes over and the
                // earlier one falls silent.
                if (room_)
                    room_->detach();
                room_ = seat.get();
                handler(std::move(seat));
            });
}

void ServiceClient::signIn(QLatin1String name, const QCborArray& arguments, QCborArray renewal,
                           OnResult<QCborValue> handler) {
    if (name != message::kGuest && !transport_.isConfidential()) {
        // The refusal is scheduled rather than called directly, so that the handler does not run
        // before the caller's own call has returned.
        schedule_.after(0, [handler] { handler(insecurePasswordError()); });
        return;
    }
    request(name, arguments, [this, renewal = std::move(renewal), handler](const ServiceResult<QCborValue>& reply) {
        // Only a success replaces the renewal, so a failed attempt keeps the previous sign-in. It
        // is stored before the handler runs, which may already make further requests.
        if (reply)
            renewal_ = renewal;
        handler(reply);
    });
}

void ServiceClient::request(QLatin1String name, QCborArray arguments, OnResult<QCborValue> handler) {
    // The channel comes first because opening it may set held_, which decides whether send() below
    // transmits or queues.
    if (!channel_)
        openChannel();
    const qint64 requestID = ++lastRequestID_;
    // The time-out takes the same way out as an answer. Whichever comes first removes the entry,
    // and the other finds nothing.
    const auto timeout = schedule_.after(kTimeoutSeconds, [this, requestID] {
        finish(requestID, ServiceError{ErrorCode::Unavailable, QStringLiteral("The server did not answer.")});
    });
    pending_[requestID] = {std::move(handler), timeout};
    // The number goes in before the name so that the name ends up in front: request 5 for rooms
    // becomes listRooms, 5, room type, limit.
    arguments.prepend(requestID);
    arguments.prepend(name);
    send(arguments);
}

void ServiceClient::openChannel() {
    channel_ = std::make_unique<Channel>(transport_.open(), realTime_);
    connect(channel_.get(), &Channel::received, this, &ServiceClient::receive);
    connect(channel_.get(), &Channel::closed, this, &ServiceClient::handleClosed);
    connect(channel_.get(), &Channel::ponged, this, [this](double sentAt) {
        if (room_ && room_->isConnected())
            emit room_->ponged(sentAt);
    });
    if (!renewal_.isEmpty()) {
        // The renewal goes straight to the channel. Through send(), with held_ already set, it
        // would wait for its own answer.
        channel_->send(renewal_);
        held_.emplace();
    }
}

void ServiceClient::send(const QCborArray& message) {
    // Without a channel the message is dropped, for example the leaveRoom of a seat whose request
    // failed because the connection closed.
    if (held_)
        held_->append(message);
    else if (channel_)
        channel_->send(message);
}

void ServiceClient::receive(const QString& name, const QCborArray& message) {
    if (held_) {
        // This can only be the renewal's answer. If it failed, each waiting request is refused in its turn.
        const QList<QCborArray> waiting = *std::exchange(held_, std::nullopt);
        for (const QCborArray& request : waiting)
            send(request);
    } else if (name == message::kReply) {
        // A reply carries its request's number at 1 and the value at 2; an error has its code at 2
        // and its text at 3.
        finish(cbor::integer(message.at(1)), message.at(2));
    } else if (name == message::kError) {
        const auto code = static_cast<ErrorCode>(cbor::as<int>(message.at(2)).value_or(0));
        finish(cbor::integer(message.at(1)), ServiceError{code, message.at(3).toString()});
    } else if (room_ && room_->isConnected()) {
        room_->deliver(name, message);
    }
}

void ServiceClient::finish(qint64 requestID, ServiceResult<QCborValue> result) {
    // Taking the entry out first lets the handler make new requests, and makes a late or repeated
    // answer do nothing. The extracted node keeps the handler alive while it runs.
    if (auto entry = pending_.extract(requestID)) {
        realTime_.cancel(entry.mapped().timeout);
        entry.mapped().handler(std::move(result));
    }
}

void ServiceClient::handleClosed(const ServiceError& reason) {
    // With the channel gone, a request made from now on opens a new one. Queued messages are
    // discarded, but their requests are still in pending_ and are refused below.
    channel_.reset();
    held_.reset();
    // Handlers may add to pending_, so they must not run inside this loop. Each refusal names its
    // request, which spares those made after the closing.
    for (const auto& entry : pending_)
        schedule_.after(0, [this, requestID = entry.first, reason] { finish(requestID, reason); });
    if (room_ && room_->isConnected()) {
        // Detaching first makes isConnected() false for the slots of disconnected(). The signal
        // comes last because a slot may destroy the seat.
        room_->detach();
        emit room_->disconnected();
    }
}

} // namespace outland
