#pragma once

#include "platform/Timeline.h"
#include "service/PlayerObject.h"
#include "service/Protocol.h"
#include "service/Registration.h"
#include "service/RoomConnection.h"
#include "service/RoomData.h"
#include "service/ServiceResult.h"

#include <QCborArray>
#include <QCborMap>
#include <QPointer>

#include <map>
#include <memory>

namespace outland {

class Channel;
class Transport;

/// The game's end of the service: accounts, the player object, the table "maps" and the way into rooms.
///
/// It connects when it is asked for something, and after a lost connection signs in again by itself. Each request ends
/// in exactly one call of its handler, never from within the request, and in none if `context` or the client is gone.
class ServiceClient : public QObject {
    Q_OBJECT

public:
    static constexpr double kTimeoutSeconds = 30;

    using Seat = std::unique_ptr<RoomConnection>;

    ServiceClient(Transport& transport, Timeline& realTime);
    ~ServiceClient() override;

    // A player name is given as shown in rooms, a guest's with `kGuestSuffix`; the service derives the user id.
    void logIn(const QString& playerName, const QString& password, const QObject* context, OnResult<> handler);
    void connectAsGuest(const QString& playerName, const QObject* context, OnResult<> handler);
    void registerAccount(const Registration& registration, const QObject* context, OnResult<> handler);
    void recoverPassword(const QString& userIDOrEmail, const QObject* context, OnResult<> handler);

    void loadPlayerObject(const QObject* context, OnResult<PlayerObject> handler);
    void savePlayerObject(const PlayerObject& object, const QObject* context = nullptr, OnResult<> handler = {});

    /// Yields none for a key that does not exist or that this player may not see.
    void loadMapDocument(const QString& key, const QObject* context, OnResult<std::optional<QCborMap>> handler);
    void loadMapRange(MapIndex index, const QString& value, int limit, const QObject* context,
                      OnResult<QList<QCborMap>> handler);
    void deleteMapRange(MapIndex index, const QString& value, const QObject* context, OnResult<> handler);

    void listRooms(int limit, const QObject* context, OnResult<QList<RoomInfo>> handler);

    // Both leave the present room first. The new room's first message comes only after `handler` has returned.
    void createJoinRoom(const QString& roomID, const RoomData& data, const QObject* context, OnResult<Seat> handler);
    void joinRoom(const QString& roomID, const RoomData& joinData, const QObject* context, OnResult<Seat> handler);

private:
    struct Pending {
        OnResult<QCborValue> handler;
        Timeline::Handle timeout;
    };

    void request(QLatin1String name, QCborArray arguments, OnResult<QCborValue> handler);
    void signIn(QLatin1String name, const QCborArray& arguments, QCborArray renewal, OnResult<QCborValue> handler);
    void requestSeat(QLatin1String name, const QCborArray& arguments, const QObject* context, OnResult<Seat> handler);
    void loadPages(const QCborArray& range, int limit, const QString& afterKey, QList<QCborMap> documents,
                   OnResult<QList<QCborMap>> handler);
    void openChannel();
    void send(const QCborArray& message);
    void receive(const QString& name, const QCborArray& message);
    void finish(qint64 requestID, ServiceResult<QCborValue> result);
    void handleClosed(const ServiceError& reason);

    Transport& transport_;
    Timeline& realTime_;
    Schedule schedule_;
    std::unique_ptr<Channel> channel_;
    std::map<qint64, Pending> pending_;
    qint64 lastRequestID_ = 0;
    QCborArray renewal_;                    ///< The message that repeats the last sign-in.
    std::optional<QList<QCborArray>> held_; ///< While a renewal is under way, what waits for it.
    QPointer<RoomConnection> room_;
};

} // namespace outland
