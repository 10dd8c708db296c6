#pragma once

#include "service/Channel.h"
#include "service/server/Identity.h"

#include <memory>
#include <optional>

namespace outland {

class Accounts;
class AddressGuard;
class Connection;
class GameRoom;
class MapLibrary;
struct OpenRoom;
class RoomDirectory;

/// Where a connection comes from.
struct Peer {
    QString address;
    bool isConfidential = false; ///< Encrypted, or from this machine.
};

/// One client as the server sees it: who it is, where it sits, and the answers to what it asks. It lives on the
/// server's own thread, and its connection on that of the client's socket.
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
    ~Session() override;

    static bool isRequest(const QString& name) { return routeOf(name) != nullptr; }

signals:
    /// The client is gone and has left its room. The handler may destroy the session.
    void ended();

private slots:
    /// The connection is gone.
    void handleEnded();

private:
    struct Request;
    struct Route;

    static const Route* routeOf(const QString& name);

    void receive(const QString& name, const QCborArray& message, qsizetype bytes);
    void serve(const Route& route, const Request& request, qsizetype bytes);
    void send(const QCborArray& message);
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
    void takeSeat(const Request& request, const ServiceResult<OpenRoom*>& room);
    void leaveRoom();
    void releaseSeat();
    bool isAdmin();

    Services services_;
    Peer peer_;
    Connection* connection_;
    std::optional<Identity> identity_;
    bool isSigningIn_ = false;
    std::shared_ptr<GameRoom> room_; ///< Where the connection has or takes its seat, as far as this thread knows.
    quint64 seatNumber_ = 0;
};

} // namespace outland
