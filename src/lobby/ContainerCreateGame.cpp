/*
 * Lets the player pick, create or delete a map, and starts a game on the picked one. Three shelves
 * hold the lists, and `listIndex_` selects the one that `shelf` returns and that card numbers
 * refer to. Every way into a game emits `gameChosen` before it calls the connection. A picked map
 * then goes to a room online, or to a delayed local start offline.
 */
#include "lobby/ContainerCreateGame.h"

#include "connections/MultiplayerConnection.h"
#include "core/Config.h"
#include "core/Notices.h"
#include "core/Room.h"
#include "lobby/LobbyContext.h"
#include "maps/MapKey.h"
#include "platform/Clock.h"

namespace outland {
namespace {

constexpr double kOfflineStartSeconds = 0.5;

} // namespace

// The shelves must stand in the order of `MapListKind`, since `shelfOf` and `listIndex_` use its
// values as indices. Only the original maps are filled here; the other lists are filled when they
// are chosen.
ContainerCreateGame::ContainerCreateGame(const LobbyContext& context)
    : context_(context), shelves_{{{context, MapListKind::OriginalMaps},
                                   {context, MapListKind::MyMaps},
                                   {context, MapListKind::PublicMaps}}},
      newMapCard_(context.osType), deletePanel_(context.clock), schedule_(context.clock.realTime()) {
    connect(&deletePanel_, &PanelDeleteMap::confirmed, this, &ContainerCreateGame::deleteMap);
    connect(&newMapCard_, &NewMapCard::accepted, this, [this](int width, int height, TerrainType type) {
        emit gameChosen();
        context_.connection.createNewMap(width, height, type);
    });
    show();
}

bool ContainerCreateGame::isOnline() const {
    return !context_.room.isOfflineMode();
}

// An account whose type is not known counts as PLAYER, and so is refused.
bool ContainerCreateGame::canProcessData() const {
    const UserType userType = context_.connection.account().userType().value_or(UserType::PLAYER);
    return isOnline() && context_.room.isRegistered() && userType != UserType::PLAYER;
}

void ContainerCreateGame::chooseList(int index) {
    if (index < 0 || index >= std::ssize(shelves_))
        return;
    // The index changes first, because `shelf` reads it: the signal then shows the new shelf, and
    // that is the one filled.
    listIndex_ = index;
    emit listChanged();
    shelf()->fill();
}

void ContainerCreateGame::play(int card) {
    if (card < 0 || card >= shelf()->rowCount())
        return;
    // A copy, so that the header stays valid whatever the listeners of `gameChosen` do to the
    // shelf.
    const MapHeader map = shelf()->cards()[card];
    if (isTooBigFor(context_.osType, map.width, map.height)) {
        context_.notices.createAlert(map.mapName + " is too big!",
                                     "This map can only be played online at: \n" + context_.config.webPage);
        return;
    }
    emit gameChosen();
    if (isOnline())
        playOnline(map);
    else
        playOffline(map);
}

void ContainerCreateGame::playOffline(const MapHeader& map) {
    context_.notices.buildPanel("Creating game: " + map.mapName);
    // The key is worked out now and captured by value, as `map` refers to a local of `play` that
    // is gone when the delay ends. `maxUnits` is read only then.
    schedule_.restart(kOfflineStartSeconds,
                      [this, key = mapKey(map.mapName)] { context_.connection.startOfflineGame(key, maxUnits); });
}

void ContainerCreateGame::playOnline(const MapHeader& map) {
    // The one text is both the room's id and its name: "Alpine" created by Sam gives "Alpine by
    // Sam".
    const QString roomID = map.mapName + " by " + context_.room.playerName();
    context_.notices.buildPanel("Creating game: " + roomID);
    context_.connection.createRoom(
        roomID, {roomID, mapKey(map.mapName), double(maxUnits), maxPlayers, map.width, map.height, kVersion});
}

void ContainerCreateGame::processData() {
    emit gameChosen();
    context_.connection.createImportRoom();
}

// The panel is given the name, not the card's place, so a list that changes while the question
// stands cannot redirect the deletion to another map.
void ContainerCreateGame::askToDelete(int card) {
    if (card >= 0 && card < shelf()->rowCount() && shelf()->isDeletable(shelf()->cards()[card]))
        deletePanel_.show(shelf()->cards()[card].mapName);
}

void ContainerCreateGame::deleteMap(const QString& mapName) {
    // The card goes before the service has answered, and a success then reloads the list; after a
    // failure it stays away until the next reload. The shelf is named by kind because the player
    // may have changed tabs meanwhile.
    shelfOf(MapListKind::MyMaps).removeCard(mapName);
    context_.connection.client().deleteMapRange(MapIndex::ByMapID, mapName, this,
                                                [this](const ServiceResult<>& result) {
                                                    if (result)
                                                        shelfOf(MapListKind::MyMaps).reload();
                                                });
}

} // namespace outland
