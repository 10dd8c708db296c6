#include "connections/CommandChain.h"

#include "connections/GameLifecycle.h"
#include "connections/RoomChat.h"
#include "connections/RoomLink.h"
#include "core/Notices.h"
#include "maps/Map.h"

#include <utility>

namespace outland {

CommandChain::CommandChain(const GameContext& context, RoomLink& room, RoomChat& chat, Map& map,
                           GameLifecycle& lifecycle)
    : context_(context), room_(room), chat_(chat), map_(map), lifecycle_(lifecycle) {
    room.on<NewIC>(this, [this](const NewIC& successor) { appoint(successor); });
    connect(&map.sync(), &TerrainSync::mapStateArrived, this, [this] {
        if (std::exchange(awaitsMapData_, false))
            emit mapDataSettled();
    });
}

void CommandChain::takeSeat(const QString& gameMasterID) {
    room_.membership().gameMasterID = gameMasterID;
    hasClaimed_ = gameMasterID.isEmpty();
    awaitsMapData_ = false;
    if (hasClaimed_) {
        map_.wind().randomWind();
        chat_.onGlobalMessage("Initializing you as the new Incident Commander (IC)");
        room_.sendGameMasterID();
    } else {
        requestMapData();
        lifecycle_.showRole();
    }
}

// Until the commander's cells have come, this screen shows the map as it was stored and not the room's game: a push
// that a reset cut short is asked for again, and at ten times the speed that takes a few seconds of game time.
void CommandChain::requestMapData() {
    awaitsMapData_ = true;
    emit mapDataRequested();
    context_.notices.buildPanel(kRetrievingMapStatus);
    room_.sendDataToServer(RequestMapData{room_.myUserID()});
}

void CommandChain::confirm(const QString& gameMasterID) {
    room_.membership().gameMasterID = gameMasterID;
    const bool hadClaimed = std::exchange(hasClaimed_, false);
    if (room_.isGameMaster()) {
        lifecycle_.showRole();
    } else if (hadClaimed || awaitsMapData_) {
        // Either another's claim won, or the request went to a commander who left or was not in office yet.
        map_.wind().stopRandomWind();
        requestMapData();
        lifecycle_.showRole();
    }
}

void CommandChain::resetBy(const QString& gameMasterID) {
    room_.membership().gameMasterID = gameMasterID;
    hasClaimed_ = false;
    const bool wasWaiting = std::exchange(awaitsMapData_, false);
    lifecycle_.resetGame();
    // The reset stopped the commander's push, but the heights that it was to bring outlast a reset.
    if (wasWaiting && !room_.isGameMaster())
        requestMapData();
}

void CommandChain::handOverAfter(const QString& leaverName) {
    const Roster& roster = room_.roster();
    if (hasClaimed_ || roster.contains(room_.gameMasterID()))
        return;

    chat_.sendGlobalMessage("Incident Commander " + leaverName + " has left the game.");
    const QString successorName =
        roster.successor() == room_.myUserID() ? room_.playerName() : roster.nameOrIDOf(roster.successor());
    chat_.sendGlobalMessage(successorName + " is the new Incident Commander.");
    if (roster.successor() == room_.myUserID()) {
        hasClaimed_ = true;
        room_.sendDataToServer(NewIC{room_.myUserID()});
        context_.notices.createAlert("You are the new IC!",
                                     leaverName + " has left the game. You are the new Incident Commander.");
    }
}

void CommandChain::appoint(const NewIC& successor) {
    room_.membership().gameMasterID = successor.userID;
    if (!room_.isGameMaster())
        return;

    // The rest of the map's state left with the commander; what has arrived is the game from now on.
    const bool wasWaiting = std::exchange(awaitsMapData_, false);
    if (wasWaiting)
        map_.sync().finishJoining();
    map_.fire().takeOver();
    room_.sendGameMasterID();
    if (wasWaiting)
        emit mapDataSettled();
    emit commandTaken();
}

} // namespace outland
