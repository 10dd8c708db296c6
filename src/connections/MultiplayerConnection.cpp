/*
 * Leads a player from sign-in to the lobby, into a room and back out. Joining or creating a room
 * first loads its map, and only the loader's callback asks the service for a seat. The seat is
 * then handed to the room link, and its signals drive chat, command and map. Failed loads and
 * removal by vote both end in `leaveGame`, which clears the game and returns to the lobby.
 */
#include "connections/MultiplayerConnection.h"

#include "connections/GameLifecycle.h"
#include "connections/RoomBlits.h"
#include "connections/RoomLink.h"
#include "core/Format.h"
#include "core/Kelvane.h"
#include "core/Notices.h"
#include "maps/Map.h"
#include "maps/MapKey.h"
#include "platform/Clock.h"

namespace outland {

MultiplayerConnection::MultiplayerConnection(const GameContext& context, RoomLink& room, Transport& transport, Map& map,
                                             MapCache& mapCache, GameLifecycle& lifecycle)
    : context_(context), room_(room), map_(map), lifecycle_(lifecycle), client_(transport, context.clock.realTime()),
      mapLoader_(context, map, client_, mapCache), account_(client_, context.kelvane.settings(), context.clock),
      crashLock_(context, account_), chat_(room, account_), command_(context, room, chat_, map, lifecycle) {
    room.on<KickPlayer>(this, [this](const KickPlayer& kick) { handleKick(kick); });
    // No callback is passed, because a member who gets this order already has a seat and only
    // needs the new map.
    room.on<MapName>(this, [this](const MapName& order) { mapLoader_.loadMap(order.mapName); });
    // The loader emits this before it begins an import. The slot has to clear the game at once,
    // since clearing the map later would cancel the import.
    connect(&mapLoader_, &MapLoader::clearRequested, &lifecycle, &GameLifecycle::clearGame);
    connect(&mapLoader_, &MapLoader::offlineMapReady, &lifecycle, &GameLifecycle::showMenu);
    connect(&mapLoader_, &MapLoader::failed, this, &MultiplayerConnection::leaveGame);
    connect(&account_, &PlayerAccount::optionsChanged, this, [this] {
        map_.painter().setShowElevationLines(account_.showElevationLines());
        map_.painter().setShowImpassableTerrain(account_.showImpassableTerrain());
    });
}

void MultiplayerConnection::handleConnect(const QString& playerName, bool isRegistered) {
    room_.membership().playerName = playerName;
    room_.membership().isRegistered = isRegistered;
    client_.loadPlayerObject(this, [this](ServiceResult<PlayerObject> object) {
        // Without a player object the lobby is not built. The name and registration set above stay
        // in the membership.
        if (!object) {
            emit signInFailed(object.error().text);
            return;
        }
        account_.adopt(std::move(*object), room_.membership());
        // The crash lock was built on the account, so the account takes in its data first.
        crashLock_.restore();
        buildGameLobby();
    });
}

void MultiplayerConnection::playOffline() {
    room_.membership().isOfflineMode = true;
    buildGameLobby();
}

// Any seat still held is given up before the lobby shows, so this serves sign-in, offline play and
// leaving a game alike.
void MultiplayerConnection::buildGameLobby() {
    room_.leave();
    emit showGameLobby();
}

void MultiplayerConnection::leaveGame() {
    // The game is cleared while the room is still entered; `buildGameLobby` leaves it afterwards.
    lifecycle_.clearGame();
    context_.kelvane.playMusic();
    buildGameLobby();
}

void MultiplayerConnection::startOfflineGame(const QString& mapKey, double maxUnits) {
    // Set here because offline there is no join announcement to bring the limit, as
    // `handleChatJoin` does online.
    room_.membership().maxUnits = maxUnits;
    mapLoader_.loadMap(mapKey);
    // The buttons come at once, so that the menu can be opened while the map is drawn; the end of the load shows
    // them again.
    emit lifecycle_.showMenu();
}

void MultiplayerConnection::joinRoom(const QString& roomID, const RoomData& data) {
    roomID_ = roomID;
    // The seat is asked for once the map is drawn. If the load fails or another one replaces it,
    // the callback is dropped and no request goes out.
    mapLoader_.loadMap(data.map, [this, data] { client_.joinRoom(roomID_, data, this, seatHandler()); });
}

void MultiplayerConnection::createRoom(const QString& roomID, const RoomData& data) {
    mapLoader_.loadMap(data.map, [this, roomID, data] { openRoom(roomID, data); });
}

void MultiplayerConnection::createNewMap(int width, int height, TerrainType type) {
    // The room's name also serves as its ID, so it is built once and used for both.
    const RoomData data = editorRoom(kNewMapKey, width, height);
    mapLoader_.createNewMap(width, height, type, [this, data] { openRoom(data.name, data); });
}

void MultiplayerConnection::createImportRoom() {
    // The size is unknown until the file has been read, hence the zeros. The room opens only when
    // the imported map is drawn.
    const RoomData data = editorRoom(kImportMapKey, 0, 0);
    createRoom(data.name, data);
}

RoomData MultiplayerConnection::editorRoom(const QString& map, int width, int height) const {
    return {.name = room_.playerName() + " is creating a new map!",
            .map = map,
            .maxUnits = 1000,
            .maxPlayers = 1,
            .terrainWidth = width,
            .terrainHeight = height,
            .minVersion = kVersion};
}

void MultiplayerConnection::openRoom(const QString& roomID, const RoomData& data) {
    roomID_ = roomID;
    client_.createJoinRoom(roomID, data, this, seatHandler());
}

// Joining and creating share this handler, so both report a refusal through `joinFailed` and
// neither enters a room without a seat.
OnResult<ServiceClient::Seat> MultiplayerConnection::seatHandler() {
    return [this](ServiceResult<ServiceClient::Seat> seat) {
        if (seat)
            handleJoin(std::move(*seat));
        else
            emit joinFailed(seat.error().text);
    };
}

void MultiplayerConnection::handleJoin(ServiceClient::Seat seat) {
    // The pointer is taken before the seat is moved into the room, which leaves `seat` empty. The
    // room owns the connection from then on.
    const RoomConnection* connection = seat.get();
    room_.enter(std::move(seat));
    chat_.open();

    connect(connection, &RoomConnection::disconnected, this,
            [this] { lifecycle_.hasDisconnectedFromServer("Disconnected from server."); });
    connect(connection, &RoomConnection::chatJoin, this, &MultiplayerConnection::handleChatJoin);
    connect(connection, &RoomConnection::chatLeft, this, &MultiplayerConnection::handleChatLeft);
    connect(connection, &RoomConnection::gameMasterID, &command_, &CommandChain::confirm);
    connect(connection, &RoomConnection::resetGame, &command_, &CommandChain::resetBy);
    connect(connection, &RoomConnection::loadMap, this, [this](const QString& userID) {
        if (userID != room_.myUserID())
            mapLoader_.loadMap();
    });
    applyRoomBlits(*connection, room_, map_);
}

// Runs for every arrival. The limits are taken from each announcement, while the welcome and the
// seat in the chain of command come only with the first.
void MultiplayerConnection::handleChatJoin(const ChatJoin& join) {
    Membership& membership = room_.membership();
    // An empty text means that the announcement names no limit, so the present one stays instead
    // of turning into 0.
    if (!join.maxUnits.isEmpty())
        membership.maxUnits = join.maxUnits.toDouble();
    if (!join.maxPlayers.isEmpty())
        membership.maxPlayers = join.maxPlayers.toInt();

    // The first announcement that a member hears is its own.
    if (!membership.myUserID.isEmpty())
        return;
    // Closes the check above for later arrivals. It relies on the ID being empty when a room is
    // entered.
    membership.myUserID = join.userID;

    // The map was loaded before the seat was taken, so the grid already has its size. A grid of
    // 100 by 80 is announced as 8000 tiles.
    const int width = map_.grid().columnCount();
    const int height = map_.grid().rowCount();
    // The map's name is joined on outside the pattern, so a "%1" within it is not mistaken for a
    // placeholder.
    chat_.newChatMessage("[ Welcome to " + map_.mapFullName + " ]\n" +
                         QString("[Size: %1x%2 = %3 tiles ]").arg(width).arg(height).arg(formatNumber(width * height)));
    // Comes after the player's own ID is stored, so that the chain of command can compare it with
    // the commander's.
    command_.takeSeat(join.gameMasterID);
}

void MultiplayerConnection::handleChatLeft(const QString& userID) {
    // A member hears of its own departure only when the others have voted it out and the room has closed its seat.
    if (userID == room_.myUserID())
        return removeFromRoom();
    // Looked up before `memberLeft` goes out, as its listeners may change what is known of the
    // member. The handover needs the name too.
    const QString name = room_.roster().nameOrIDOf(userID);
    chat_.onGlobalMessage(name + " has left chat.");
    emit memberLeft(userID);
    command_.handOverAfter(name);
}

// The commander's word alone removes nobody: the room closes the seat of a player whom the vote has passed on. An
// administrator's seat it keeps, and that player says so.
void MultiplayerConnection::handleKick(const KickPlayer& kick) {
    if (kick.kickPlayerName == room_.playerName() && account_.userType() == UserType::ADMIN)
        chat_.sendGlobalMessage("Cannot remove " + kick.kickPlayerName + " from game, they are ADMIN.");
}

void MultiplayerConnection::removeFromRoom() {
    // Uses the ID kept when the room was joined or opened, so `roomID_` must still be that of the
    // room being left.
    account_.recordKick(roomID_);
    context_.notices.createAlert(
        "Incident Commander removed you!",
        "The IC has removed you from the game. You can still join a different game or create your own.");
    leaveGame();
}

} // namespace outland
