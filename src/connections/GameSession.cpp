/*
 * Builds the parts of a game around one shared context and joins them by signals, so that they
 * need not know each other. Touches on the map feed the idle countdown, the end of a game removes
 * the units, and a member's departure reaches both the units and the terrain transfer. It also
 * answers a newcomer's request for the state of the game when this player is the commander.
 */
#include "connections/GameSession.h"

#include "core/Assets.h"
#include "platform/Clock.h"

namespace outland {

// Members are initialised in the order of their declaration, whatever the order here. The context
// takes room_, and later members take the context, the map or the connection, so each must be
// declared after what it uses.
GameSession::GameSession(const Surroundings& outside)
    : room_(outside.clock, outside.kelvane, outside.osType), context_{outside.clock, outside.random,  outside.kelvane,
                                                                      room_,         outside.notices, outside.osType},
      map_(context_, outside.assets), units_(context_, map_), unitTouches_(units_, outside.assets.getAtlas()),
      lifecycle_(context_, room_, map_), mapCache_(outside.stores),
      connection_(context_, room_, outside.transport, map_, mapCache_, lifecycle_),
      mapFiles_(context_, map_, connection_.mapLoader(), outside.dialogs),
      resetVote_(context_, room_, connection_.chat(), connection_.commandChain(), lifecycle_),
      kickVote_(context_, room_, connection_.chat(), lifecycle_), gameSpeed_(context_),
      nightSwitch_(context_, map_.painter(), lifecycle_), lineTool_(room_, map_), editor_(context_, map_),
      soundRecorder_(context_, outside.microphone, outside.voiceOutput) {
    connect(&map_.input(), &MapInput::touchedDown, &lifecycle_, &GameLifecycle::resetIdle);
    // Sent for a reset as well as for a clearing, so the units go in both cases. The sound
    // recorder below hears only of a clearing, since a reset leaves the player in the room.
    connect(&lifecycle_, &GameLifecycle::gameEnding, &units_, &UnitRegistry::removeAllUnits);
    connect(&lifecycle_, &GameLifecycle::gameCleared, &soundRecorder_, &SoundRecorder::leaveRoom);
    connect(&connection_, &MultiplayerConnection::memberLeft, &units_, &UnitRegistry::ownerLeft);
    connect(&connection_.commandChain(), &CommandChain::mapDataRequested, &units_, &UnitRegistry::awaitUnits);
    connect(&connection_, &MultiplayerConnection::memberLeft, &map_.sync(), &TerrainSync::stopSendingTo);
    connect(&gameSpeed_, &GameSpeedControl::pauseHeld, &units_, &UnitRegistry::tellWhereUnitsStand);
    // Sent at the end of the handover, when the fire has been taken over and any wait for map data
    // is settled.
    connect(&connection_.commandChain(), &CommandChain::commandTaken, &units_, &UnitRegistry::tookCommand);
    connect(&units_, &UnitRegistry::ownAircraftCrashed, this,
            [this](const QString& own, const QString& other) { connection_.crashLock().penalise(own, other); });
    room_.on<RequestMapData>(this, [this](const RequestMapData& request) {
        // Only the commander answers, and never a request that bears the commander's own ID.
        if (room_.isGameMaster() && request.userID != room_.myUserID())
            sendUpdatedTerrainToNewUser(request.userID);
    });
}

// The units are missing here: once it has the terrain, the newcomer asks their owners for them.
void GameSession::sendUpdatedTerrainToNewUser(const QString& userID) {
    map_.wind().sendWindInfo();
    nightSwitch_.sendNightMode();
    map_.sync().sendTerrainTo(userID);
    connection_.chat().newChatMessage("[ Sending new player map state.. ] ");
    lineTool_.sendToServer(true);
    gameSpeed_.sendGameSpeed();
}

} // namespace outland
