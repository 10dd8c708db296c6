#pragma once

#include "connections/Ballot.h"
#include "connections/VoteLock.h"

#include <QObject>

namespace outland {

class CommandChain;
class GameLifecycle;
class RoomChat;
class RoomLink;

/// The vote on starting afresh with the player who asked as commander. That player's client counts and decides.
class ResetVote : public QObject {
    Q_OBJECT

public:
    ResetVote(const GameContext& context, RoomLink& room, RoomChat& chat, const CommandChain& command,
              GameLifecycle& lifecycle);

    /// Asks the room; offline there is nobody to ask.
    void voteGameReset();

    void vote(const QString& requestedBy, bool isYes);

signals:
    void asked(const QString& requestedBy);

    /// The question no longer needs an answer.
    void closed();

private:
    void count(const QString& requestedBy, const QString& voterID, bool isYes);
    void resetGame();

    RoomLink& room_;
    RoomChat& chat_;
    const CommandChain& command_;
    GameLifecycle& lifecycle_;
    VoteLock lock_;
    std::optional<Ballot> ballot_; ///< Of this player's last request, from where the room relayed it.
    QString askedBy_;              ///< The sender of the last request, whose question is open.
    bool isResetDue_ = false;      ///< Won while the game's state was still on its way here.
};

} // namespace outland
