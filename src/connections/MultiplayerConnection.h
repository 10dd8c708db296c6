#pragma once

#include "connections/CommandChain.h"
#include "connections/CrashLock.h"
#include "connections/MapLoader.h"
#include "connections/PlayerAccount.h"
#include "connections/RoomChat.h"
#include "core/GameContext.h"
#include "service/RoomData.h"
#include "service/ServiceClient.h"

#include <QObject>

namespace outland {

class GameLifecycle;
class Map;
class RoomLink;
struct KickPlayer;

/// The player's way through the service: from sign-in to the lobby, into a room and out again.
class MultiplayerConnection : public QObject {
    Q_OBJECT

public:
    MultiplayerConnection(const GameContext& context, RoomLink& room, Transport& transport, Map& map,
                          MapCache& mapCache, GameLifecycle& lifecycle);

    ServiceClient& client() { return client_; }
    MapLoader& mapLoader() { return mapLoader_; }
    PlayerAccount& account() { return account_; }
    CrashLock& crashLock() { return crashLock_; }
    const CommandChain& commandChain() const { return command_; }
    RoomChat& chat() { return chat_; }

    /// Completes the sign-in that `client()` has just made, and enters the lobby.
    void handleConnect(const QString& playerName, bool isRegistered);

    /// Enters the lobby without the service, for the rest of the run.
    void playOffline();

    /// Loads a map from the device and plays it alone, with this budget.
    void startOfflineGame(const QString& mapKey, double maxUnits);

    // Both load the room's map first.
    void joinRoom(const QString& roomID, const RoomData& data);
    void createRoom(const QString& roomID, const RoomData& data);

    /// Generates a flat map and opens a room of one in which to edit it.
    void createNewMap(int width, int height, TerrainType type);

    /// Opens a room of one for a map that the player then imports from GIS text.
    void createImportRoom();

    /// Clears the game, leaves the room and goes back to the lobby.
    void leaveGame();

signals:
    /// The player object could not be loaded, so the player has to sign in again.
    void signInFailed(const QString& message);

    /// A fresh lobby is wanted, on the title background.
    void showGameLobby();

    /// A room could not be joined or created.
    void joinFailed(const QString& message);

    void memberLeft(const QString& userID);

private:
    void buildGameLobby();
    RoomData editorRoom(const QString& map, int width, int height) const;
    void openRoom(const QString& roomID, const RoomData& data);
    OnResult<ServiceClient::Seat> seatHandler();
    void handleJoin(ServiceClient::Seat seat);
    void handleChatJoin(const ChatJoin& join);
    void handleChatLeft(const QString& userID);
    void handleKick(const KickPlayer& kick);
    void removeFromRoom();

    GameContext context_;
    RoomLink& room_;
    Map& map_;
    GameLifecycle& lifecycle_;
    ServiceClient client_;
    MapLoader mapLoader_;
    PlayerAccount account_;
    CrashLock crashLock_;
    RoomChat chat_;
    CommandChain command_;
    QString roomID_;
};

} // namespace outland
