#pragma once

#include "connections/Ballot.h"
#include "connections/VoteLock.h"

#include <QObject>

namespace outland {

class GameLifecycle;
class RoomChat;
class RoomLink;

/// The vote on removing a player, which the commander calls, counts and decides.
class KickVote : public QObject {
    Q_OBJECT

public:
    KickVote(const GameContext& context, RoomLink& room, RoomChat& chat, const GameLifecycle& lifecycle);

    /// The names of those who may be voted on: everybody but this player and the commander.
    QStringList candidates() const;

    void start(const QString& kickPlayerName);
    void vote(const QString& kickPlayerName, const QString& requestedBy, bool isYes);

signals:
    /// Everybody is asked but the player in question.
    void asked(const QString& kickPlayerName, const QString& requestedBy);

private:
    void open(const QString& kickPlayerName);
    void count(const QString& kickPlayerName, const QString& requestedBy, const QString& voterID, bool isYes);

    RoomLink& room_;
    RoomChat& chat_;
    VoteLock lock_;
    Ballot ballot_;
    std::optional<QString> target_; ///< Of the vote that this player called last.
};

} // namespace outland
