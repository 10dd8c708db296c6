#include "connections/KickVote.h"

#include "connections/GameLifecycle.h"
#include "connections/RoomChat.h"
#include "connections/RoomLink.h"

namespace outland {

KickVote::KickVote(const GameContext& context, RoomLink& room, RoomChat& chat, const GameLifecycle& lifecycle)
    : room_(room), chat_(chat),
      lock_(context,
            "You already requested a vote kick recently. Please wait %1 seconds before requesting another vote kick.") {
    room.on<VoteKickPlayer>(this, [this](const VoteKickPlayer& request, const QString& senderID) {
        // The count starts where the room relays the request, as the server's does.
        if (senderID == room_.myUserID())
            open(request.kickPlayerName);
        if (request.kickPlayerName != room_.playerName())
            emit asked(request.kickPlayerName, request.playerName);
    });
    room.on<VoteYesKickPlayer>(this, [this](const VoteYesKickPlayer& yes, const QString& senderID) {
        count(yes.kickPlayerName, yes.requestedBy, senderID, true);
    });
    room.on<VoteNoKickPlayer>(this, [this](const VoteNoKickPlayer& no, const QString& senderID) {
        count(no.kickPlayerName, no.requestedBy, senderID, false);
    });
    connect(&lifecycle, &GameLifecycle::gameCleared, this, [this] { target_.reset(); });
}

QStringList KickVote::candidates() const {
    // Oneself and the commander are left out by id: by name, a commander whose name has not arrived yet would take
    // every other member without a name off the list.
    QStringList names;
    for (const QString& userID : room_.roster().users()) {
        if (userID != room_.myUserID() && userID != room_.gameMasterID())
            names << room_.roster().getUserNameByID(userID);
    }
    return names;
}

void KickVote::start(const QString& kickPlayerName) {
    if (!lock_.tryLock())
        return;
    chat_.sendGlobalMessage("Initiating Vote Kick on player: " + kickPlayerName);
    room_.sendDataToServer(VoteKickPlayer{kickPlayerName, room_.playerName()});
}

void KickVote::open(const QString& kickPlayerName) {
    target_ = kickPlayerName;
    ballot_ = {};
    for (const QString& userID : room_.roster().users()) {
        if (room_.roster().getUserNameByID(userID) == kickPlayerName)
            ballot_.bar(userID);
    }
}

void KickVote::vote(const QString& kickPlayerName, const QString& requestedBy, bool isYes) {
    room_.sendDataToServer(isYes ? GameData(VoteYesKickPlayer{kickPlayerName, requestedBy})
                                 : VoteNoKickPlayer{kickPlayerName, requestedBy});
}

void KickVote::count(const QString& kickPlayerName, const QString& requestedBy, const QString& voterID, bool isYes) {
    // A vote that names somebody else is no vote in this ballot: the deciding voter could otherwise pick the victim.
    if (requestedBy != room_.playerName() || kickPlayerName != target_)
        return;
    const int electorate = room_.roster().totalNumPlayers() - 1;
    if (!ballot_.cast(voterID, isYes) || electorate <= 0)
        return;

    chat_.sendGlobalMessage(ballot_.tally(electorate));
    switch (ballot_.outcomeAfter(isYes, electorate)) {
    case Ballot::Outcome::Open:
        break;
    case Ballot::Outcome::Passed:
        chat_.sendGlobalMessage(kickPlayerName + " has been kicked.");
        room_.sendDataToServer(KickPlayer{kickPlayerName});
        break;
    case Ballot::Outcome::Failed:
        chat_.sendGlobalMessage(kickPlayerName + " will not be kicked.");
        break;
    }
}

} // namespace outland
