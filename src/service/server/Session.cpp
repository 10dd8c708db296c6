/*
 * Answers one client's requests on the server's thread. A message from the connection goes through
 * `receive` to its route, then through the checks in `serve` to a handler, which replies at once
 * or from a callback. Everything for the connection is posted to it, since it may live on another
 * thread. The session also keeps who is signed in and which room it sits in, and numbers its seats
 * so that late news of an old seat can be told from news of the present one.
 */
#include "service/server/Session.h"

#include "service/CborFields.h"
#include "service/HandOff.h"
#include "service/server/Accounts.h"
#include "service/server/AddressGuard.h"
#include "service/server/Connection.h"
#include "service/server/MapLibrary.h"
#include "service/server/RoomDirectory.h"
#include "service/server/RoomTerms.h"
#include "service/server/ServerLog.h"

#include <QMetaMethod>
#include <QPointer>

namespace outland {

/// A message of the form [name, id, arguments...]. A missing or mistyped argument reads as empty.
struct Session::Request {
    // Only a reference, good for the duration of the handler. A callback that may run later must
    // copy what it needs, such as the id.
    const QCborArray& message;

    qint64 id() const { return cbor::integer(message.at(1)); }
    // Arguments are counted after the name and the id, so argument 0 is element 2. Past the end,
    // `at` gives an undefined value.
    QCborValue argument(int index) const { return message.at(index + 2); }
    QString text(int index) const { return argument(index).toString(); }
    RoomData roomData() const { return RoomData::fromCbor(argument(1).toMap()); }

    // The position of a name in `kMapIndexNames` becomes the enum value, so the two must keep the
    // same order. Another table or an unknown name gives nothing.
    std::optional<MapIndex> mapIndex() const {
        const auto found = std::ranges::find(kMapIndexNames, text(1), [](const char* name) { return QString(name); });
        if (text(0) != message::kMapsTable || found == std::end(kMapIndexNames))
            return std::nullopt;
        return static_cast<MapIndex>(found - kMapIndexNames);
    }
};

struct Session::Route {
    // The kind selects the checks in `serve`. `Recovery` and `SignInWithPassword` count against
    // the address's hash limit, `SignInWithPassword` also needs a confidential peer, and
    // `SignedIn` needs an identity.
    enum class Kind { Recovery, SignIn, SignInWithPassword, SignedIn };

    QLatin1String name;
    Kind kind;
    void (Session::*handler)(const Request&);
};

// Null means that the name is no request, which is also what `isRequest` tests. The table is
// static, so the pointer stays good.
const Session::Route* Session::routeOf(const QString& name) {
    using enum Route::Kind;
    static constexpr Route kRoutes[] = {
        {message::kLogIn, SignInWithPassword, &Session::logIn},
        {message::kRegister, SignInWithPassword, &Session::registerAccount},
        {message::kGuest, SignIn, &Session::admitGuest},
        {message::kRecover, Recovery, &Session::recover},
        {message::kLoadPlayer, SignedIn, &Session::loadPlayer},
        {message::kSavePlayer, SignedIn, &Session::savePlayer},
        {message::kLoad, SignedIn, &Session::load},
        {message::kLoadRange, SignedIn, &Session::loadRange},
        {message::kDeleteRange, SignedIn, &Session::deleteRange},
        {message::kListRooms, SignedIn, &Session::listRooms},
        {message::kCreateJoinRoom, SignedIn, &Session::createJoinRoom},
        {message::kJoinRoom, SignedIn, &Session::joinRoom},
    };
    const auto found = std::ranges::find_if(kRoutes, [&](const Route& route) { return route.name == name; });
    return found == std::end(kRoutes) ? nullptr : found;
}

// The connection gets no parent, because the destructor must choose how to delete it by the thread
// it lives on.
Session::Session(std::unique_ptr<Link> link, Peer peer, const Services& services)
    : services_(services), peer_(std::move(peer)), connection_(new Connection(std::move(link), services.realTime)) {
    connect(connection_, &Connection::requested, this, &Session::receive);
    // The news may arrive late. If the client has left seat 1 and taken seat 2 by then, word that
    // seat 1 is empty must not release seat 2.
    connect(connection_, &Connection::left, this, [this](quint64 number) {
        if (number == seatNumber_)
            releaseSeat();
    });
    // By the slot's index, and not through a function object: Qt keeps that in an object of its own, which the
    // connection's thread lets go of only at the end of its signal, maybe after this thread has taken the ending and
    // destroyed the session. Qt counts the object's references safely, but in code that the thread sanitizer does not
    // see, so that it would take the last one for a race.
    connect(connection_, QMetaMethod::fromSignal(&Connection::ended), this,
            staticMetaObject.method(staticMetaObject.indexOfSlot("handleEnded()")));
}

// Connected by its name as a string, so a new name must be changed there too; the compiler would
// not notice. The seat is released before the signal, since a handler may destroy the session and
// nothing may touch it afterwards.
void Session::handleEnded() {
    qCDebug(serverLog) << peer_.address << "is gone";
    releaseSeat();
    emit ended();
}

Session::~Session() {
    // Where the connection lives on this thread, this may come from within its own signal, which allows it.
    if (connection_->thread() == thread()) {
        delete connection_;
        return;
    }
    // From here on the connection may still be at work on its own thread, so its signals are cut
    // off first and its deletion is left to that thread's event loop.
    disconnect(connection_, nullptr, this, nullptr);
    markHandOff();
    connection_->deleteLater();
}

// A message with an unknown name is dropped without an answer.
void Session::receive(const QString& name, const QCborArray& message, qsizetype bytes) {
    if (const Route* route = routeOf(name))
        serve(*route, {message}, bytes);
}

// The first check that fails gives the answer, and the handler does not run. The id is checked
// first, because every other refusal is addressed to it. The hash limit is asked last, so a
// request refused for another reason never reaches it. A request of 65536 bytes still passes the
// size check.
void Session::serve(const Route& route, const Request& request, qsizetype bytes) {
    using enum Route::Kind;
    // Answered with a null id, which no request has: an id of 0 could be mistaken for the answer to a real request 0.
    if (!request.message.at(1).isInteger())
        send({message::kError, QCborValue(nullptr), static_cast<int>(ErrorCode::BadRequest),
              QStringLiteral("A request needs a whole number for its id.")});
    else if (bytes > kMaxRequestBytes)
        answer(request.id(), badRequest("The request is too large."));
    else if (route.kind == SignedIn && !identity_)
        answer(request.id(), ServiceError{ErrorCode::NotAllowed, QStringLiteral("You are not signed in.")});
    else if (route.kind == SignInWithPassword && !peer_.isConfidential)
        answer(request.id(), insecurePasswordError());
    else if ((route.kind == SignIn || route.kind == SignInWithPassword) && isSigningIn_)
        answer(request.id(), badRequest("Signing in, please wait."));
    else if ((route.kind == SignInWithPassword || route.kind == Recovery) &&
             !services_.addresses.admitsHash(peer_.address))
        answer(request.id(),
               ServiceError{ErrorCode::TooManyAttempts,
                            QStringLiteral("Too many attempts from your network. Try again in a minute.")});
    else
        (this->*route.handler)(request);
}

// A success goes out as [reply, id, value], a failure as [error, id, code, text].
void Session::answer(qint64 requestID, const ServiceResult<QCborValue>& result) {
    if (result)
        send({message::kReply, requestID, *result});
    else
        send({message::kError, requestID, static_cast<int>(result.error().code), result.error().text});
}

// The closure holds its own copy of the message, as it may run after this function has returned.
void Session::send(const QCborArray& message) {
    connection_->post([connection = connection_, message] { connection->send(message); });
}

// A success without a value is sent as null.
void Session::acknowledge(qint64 requestID, const ServiceResult<>& result) {
    answer(requestID, result ? ServiceResult(QCborValue(nullptr)) : result.error());
}

// Marks a sign-in as running and returns the callback that ends it. The callback must be called
// whatever the outcome, or the flag stays set and every later sign-in is told to wait. The session
// may be gone by then, hence the guarded pointer.
OnResult<Identity> Session::beginSignIn(const Request& request) {
    isSigningIn_ = true;
    return [this, self = QPointer(this), requestID = request.id()](const ServiceResult<Identity>& identity) {
        if (!self)
            return;
        // Cleared before the result is looked at, so that the client can try again after a
        // failure. A failed attempt leaves the former identity and room untouched.
        isSigningIn_ = false;
        if (!identity)
            return answer(requestID, identity.error());
        // The seat was taken under the old identity, so it is given up before the new one is set.
        leaveRoom();
        identity_ = *identity;
        // Posted ahead of the acknowledgement.
        connection_->post([connection = connection_] { connection->setSignedIn(); });
        acknowledge(requestID, Done{});
    };
}

void Session::logIn(const Request& request) {
    services_.accounts.logIn(request.text(0), request.text(1), peer_.address, beginSignIn(request));
}

// The result is there at once, so the callback is called on the spot and the flag is set only for
// the length of this line.
void Session::admitGuest(const Request& request) {
    beginSignIn(request)(Accounts::admitGuest(request.text(0)));
}

void Session::registerAccount(const Request& request) {
    services_.accounts.registerAccount(
        {request.text(0), request.text(1), request.text(2), request.argument(3).toBool()}, beginSignIn(request));
}

// Signs nobody in: neither the identity nor the sign-in flag changes, so it may run beside a
// sign-in.
void Session::recover(const Request& request) {
    services_.accounts.recover(request.text(0),
                               [self = QPointer(this), id = request.id()](const ServiceResult<>& sent) {
                                   if (self)
                                       self->acknowledge(id, sent);
                               });
}

// This and the other handlers of kind `SignedIn` may dereference `identity_` unchecked, because
// `serve` has tested it.
void Session::loadPlayer(const Request& request) {
    const auto object = services_.accounts.loadPlayerObject(*identity_);
    answer(request.id(), object ? ServiceResult<QCborValue>(object->toCbor()) : object.error());
}

void Session::savePlayer(const Request& request) {
    // `toMap` makes an empty map of anything else, which would then go on to be saved.
    if (!request.argument(0).isMap())
        return answer(request.id(), badRequest("That is no player object."));
    const PlayerObject object = PlayerObject::fromCbor(request.argument(0).toMap());
    acknowledge(request.id(), services_.accounts.savePlayerObject(*identity_, object));
}

void Session::load(const Request& request) {
    if (request.text(0) != message::kMapsTable)
        return answer(request.id(), badRequest("There is no such table."));
    const auto document = services_.maps.load(*identity_, request.text(1));
    if (!document)
        return answer(request.id(), document.error());
    // Two levels of failure: an error is answered above, while a load that succeeds without
    // finding a document is answered with null.
    answer(request.id(), *document ? QCborValue(**document) : QCborValue(nullptr));
}

void Session::loadRange(const Request& request) {
    const auto index = request.mapIndex();
    const auto page = index ? services_.maps.loadRange(*identity_, *index, request.text(2),
                                                       cbor::integer(request.argument(3)), request.text(4))
                            : badRequest("There is no such index.");
    // The page goes out as a pair, its documents and its last key.
    answer(request.id(), page ? ServiceResult<QCborValue>(QCborArray{page->documents, page->lastKey}) : page.error());
}

void Session::deleteRange(const Request& request) {
    const auto index = request.mapIndex();
    acknowledge(request.id(), index ? services_.maps.deleteRange(*identity_, *index, request.text(2))
                                    : badRequest("There is no such index."));
}

void Session::listRooms(const Request& request) {
    if (request.text(0) != kRoomType)
        return answer(request.id(), badRequest("There is no such room type."));
    const qint64 limit = cbor::integer(request.argument(1));
    if (limit < 1 || limit > kMaxListedRooms)
        return answer(request.id(), badRequest("A list holds 1 to 500 rooms."));
    QCborArray rows;
    // The list runs from the oldest room, so a limit of 2 with 3 rooms open leaves out the newest.
    for (const OpenRoom& room : services_.rooms.rooms()) {
        if (rows.size() < limit)
            rows.append(QCborArray{room.id(), room.data().toCbor(), room.memberCount()});
    }
    answer(request.id(), QCborValue(rows));
}

// Joins the room if it is open and opens it otherwise. The present seat is given up first, so even
// a refused request leaves the client without a room.
void Session::createJoinRoom(const Request& request) {
    leaveRoom();
    const QString roomID = request.text(0);
    if (request.text(2) != kRoomType)
        return takeSeat(request, badRequest("There is no such room type."));
    // For an open room the sent data serves only to find a seat. The terms and the map's access
    // are checked just for a new one.
    if (services_.rooms.isOpen(roomID))
        return takeSeat(request, services_.rooms.findSeat(roomID, request.roomData()));
    const std::optional<RoomData> data = RoomTerms::admit(request.argument(1));
    if (!data)
        return takeSeat(request, badRequest("A game cannot be opened with these settings."));
    const auto mayPlay = mayOpenOn(data->map);
    // An error means that the question could not be answered, false that the player may not load
    // the map. Both refuse the room, with different texts.
    if (!mayPlay)
        return takeSeat(request, mayPlay.error());
    takeSeat(request,
             *mayPlay ? services_.rooms.findOrOpen(roomID, *data, *identity_) : badRequest("There is no such map."));
}

// A room plays a map that its opener may load, or else it is one of the editor's rooms, whose key names no map.
ServiceResult<bool> Session::mayOpenOn(const QString& mapKey) {
    if (mapKey == kNewMapKey || mapKey == kImportMapKey)
        return true;
    return services_.maps.mayLoad(*identity_, mapKey);
}

// Unlike `createJoinRoom`, this never opens a room. It too leaves the present one before it knows
// whether there is a seat.
void Session::joinRoom(const Request& request) {
    leaveRoom();
    takeSeat(request, services_.rooms.findSeat(request.text(0), request.roomData()));
}

// Either answers with the refusal or hands the seat to the connection. On success nothing is
// answered here: the request's id travels with the seat.
void Session::takeSeat(const Request& request, const ServiceResult<OpenRoom*>& room) {
    if (!room)
        return answer(request.id(), room.error());
    if ((*room)->relay->isBarred(identity_->key(), services_.realTime.now()))
        return answer(request.id(),
                      ServiceError{ErrorCode::NotAllowed, QStringLiteral("The players of that game voted you out.")});
    // Counted now and not when the connection sits down, so that the directory already knows of
    // the seat when the next request comes.
    services_.rooms.seat(**room);
    room_ = (*room)->relay;
    // Every seat gets a new number, by which `leaveSeat` and the connection's `left` signal refer
    // to it.
    Connection::Seat seat{room_,    (*room)->lane, request.id(), ++seatNumber_, identity_->playerName, identity_->key(),
                          isAdmin()};
    connection_->post([connection = connection_, seat = std::move(seat)] { connection->takeSeat(seat); });
}

// Guests are ruled out without a look at the accounts. A player object that cannot be loaded
// counts as no admin.
bool Session::isAdmin() {
    if (identity_->isGuest())
        return false;
    const auto object = services_.accounts.loadPlayerObject(*identity_);
    return object && object->userType == UserType::ADMIN;
}

// Tells the connection to leave and frees the seat without waiting for it. If `left` then comes
// for the same number, `room_` is already empty or the number has moved on, so the seat is not
// freed twice.
void Session::leaveRoom() {
    if (!room_)
        return;
    connection_->post([connection = connection_, number = seatNumber_] { connection->leaveSeat(number); });
    releaseSeat();
}

// Only the directory's side of leaving. `room_` is emptied in the same step, so a second call does
// nothing, and the pointer taken out of it keeps the relay alive during the call.
void Session::releaseSeat() {
    if (room_)
        services_.rooms.leave(*std::exchange(room_, nullptr));
}

} // namespace outland
