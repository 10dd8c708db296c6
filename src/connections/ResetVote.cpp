#include "connections/ResetVote.h"

#include "connections/CommandChain.h"
#include "connections/GameLifecycle.h"
#include "connections/RoomChat.h"
#include "connections/RoomLink.h"

namespace outland {

ResetVote::ResetVote(const GameContext& context, RoomLink& room, RoomChat& chat, const CommandChain& command,
                     GameLifecycle& lifecycle)
    : room_(room), chat_(chat), command_(command), lifecycle_(lifecycle),
      lock_(context, "You already requested a vote to reset game recently. Please wait %1 seconds before requesting "
                     "another vote to reset game.") {
    room.on<VoteGameReset>(this, [this](const VoteGameReset& request, const QString& senderID) {
        // The count starts where the room relays the request, as the server's does: a vote that was on its way
        // meanwhile belongs to the request before.
        if (senderID == room_.myUserID())
            ballot_.emplace();
        askedBy_ = senderID;
        if (room_.roster().totalNumPlayers() > 1)
            emit asked(request.playerName);
        else
            resetGame();
    });
    room.on<VoteYesGameReset>(
        this, [this](const VoteYesGameReset& yes, const QString& senderID) { count(yes.requestedBy, senderID, true); });
    room.on<VoteNoGameReset>(
        this, [this](const VoteNoGameReset& no, const QString& senderID) { count(no.requestedBy, senderID, false); });
    // Only the one who asked may call the question off: an older requester's failure leaves a newer question open.
    room.on<CancelResetGame>(this, [this](const CancelResetGame&, const QString& senderID) {
        if (senderID == askedBy_)
            emit closed();
    });

    connect(&lifecycle, &GameLifecycle::gameEnding, this, &ResetVote::closed);
    connect(&lifecycle, &GameLifecycle::gameReset, this, [this] {
        lock_.release();
        isResetDue_ = false;
    });
    connect(&command, &CommandChain::mapDataSettled, this, [this] {
        if (std::exchange(isResetDue_, false))
            resetGame();
    });
    // Ids begin again in every room, so a count means nothing in the next.
    connect(&lifecycle, &GameLifecycle::gameCleared, this, [this] {
        ballot_.reset();
        askedBy_.clear();
        isResetDue_ = false;
    });
}

void ResetVote::voteGameReset() {
    if (room_.isOfflineMode()) {
        lifecycle_.resetGame();
    } else if (lock_.tryLock()) {
        room_.sendDataToServer(VoteGameReset{room_.playerName()});
    }
}

void ResetVote::vote(const QString& requestedBy, bool isYes) {
    room_.sendDataToServer(isYes ? GameData(VoteYesGameReset{requestedBy}) : VoteNoGameReset{requestedBy});
}

void ResetVote::count(const QString& requestedBy, const QString& voterID, bool isYes) {
    // A vote on another's request takes no voice from this one's ballot, and one before any request is none.
    const int electorate = room_.roster().totalNumPlayers();
    if (requestedBy != room_.playerName() || !ballot_ || electorate == 0 || !ballot_->cast(voterID, isYes))
        return;

    chat_.sendGlobalMessage(ballot_->tally(electorate));
    switch (ballot_->outcomeAfter(isYes, electorate)) {
    case Ballot::Outcome::Open:
        break;
    case Ballot::Outcome::Passed:
        resetGame();
        break;
    case Ballot::Outcome::Failed:
        chat_.sendGlobalMessage("Game will not be reset.");
        room_.sendDataToServer(CancelResetGame{room_.myUserID()});
        break;
    }
}

// The heights that the editor changed outlast a reset, and the commander's copy is the game from then on. So a newcomer
// that wins before the game's state has reached it takes the command once it has come, and not with the stored map.
void ResetVote::resetGame() {
    if (command_.awaitsMapData()) {
        isResetDue_ = true;
        return;
    }
    chat_.sendGlobalMessage(room_.playerName() + " has reset the game and is now Incident Commander(IC).");
    room_.sendResetGame();
}

} // namespace outland
