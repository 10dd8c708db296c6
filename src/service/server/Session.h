#pragma once

#include "service/Channel.h"
#include "service/server/FloodGuard.h"
#include "service/server/Identity.h"

#include <optional>

namespace outland {

class Accounts;
class AddressGuard;
class GameRoom;
class MapLibrary;
class RoomDirectory;

/// Where a connection comes from.
struct Peer {
    QString address;
    bool isConfidential = false; ///< Encrypted, or from this machine.
};

/// One client as the server sees it: who it is, where it sits, and the answers to what it asks.
class Session : public QObject {
    Q_OBJECT

public:
    /// Of anything but a room message, and of everything before a sign-in.
    static constexpr qsizetype kMaxRequestBytes = 64 << 10;
    static constexpr qint64 kMaxListedRooms = 500;

    struct Services {
        Timeline& realTime;
        AddressGuard& addresses;
        Accounts& accounts;
        MapLibrary& maps;
        RoomDirectory& rooms;
    };

    Session(std::unique_ptr<Link> link, Peer peer, const Services& services);

signals:
    /// The client is gone and has left its room. The handler may destroy the session.
    void ended();

private:
    struct Request;
    struct Route;

    static const Route* routeOf(const QString& name);

    void meter(qsizetype bytes, qsizetype valueCount);
    void receive(const QString& name, const QCborArray& message);
    void serve(const Route& route, const Request& request);
    void answer(qint64 requestID, const ServiceResult<QCborValue>& result);
    void acknowledge(qint64 requestID, const ServiceResult<>& result);

    OnResult<Identity> beginSignIn(const Request& request);
    void logIn(const Request& request);
    void admitGuest(const Request& request);
    void registerAccount(const Request& request);
    void recover(const Request& request);
    void loadPlayer(const Request& request);
    void savePlayer(const Request& request);
    void load(const Request& request);
    void loadRange(const Request& request);
    void deleteRange(const Request& request);
    void listRooms(const Request& request);
    void createJoinRoom(const Request& request);
    ServiceResult<bool> mayOpenOn(const QString& mapKey);
    void joinRoom(const Request& request);
    void takeSeat(const Request& request, const ServiceResult<GameRoom*>& room);
    void leaveRoom();

    Services services_;
    Peer peer_;
    Channel channel_;
    FloodGuard floodGuard_;
    qsizetype arrivingBytes_ = 0;
    std::optional<Identity> identity_;
    bool isSigningIn_ = false;
    GameRoom* room_ = nullptr;
    QString userID_;
    qint64 seatTicket_ = 0;
};

} // namespace outland
