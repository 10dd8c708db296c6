#include "service/server/GameRoom.h"

#include "service/Channel.h"
#include "service/VoteRecord.h"

namespace outland {

QString GameRoom::join(Channel& channel, Entrant entrant) {
    const QString userID = QString::number(++lastUserID_);
    const QString playerName = entrant.playerName;
    members_.push_back({userID, std::move(entrant), &channel});

    QCborArray chatInit{message::kChatInit, userID};
    for (const Member& member : members_)
        chatInit << member.userID << member.entrant.playerName;
    channel.send(chatInit);
    broadcast({message::kChatJoin, userID, gameMasterID_, playerName, QString(), QString::number(data_.maxUnits),
               QString::number(data_.maxPlayers)});

    // The role is held for the first to enter, or one who came right behind would claim it too.
    if (gameMasterID_.isEmpty())
        gameMasterID_ = userID;
    return userID;
}

void GameRoom::leave(const QString& userID) {
    if (!isMember(userID))
        return;
    forget(userID);
    // The clients choose the same heir by themselves; one who joins during the hand-over is told of it at once.
    if (userID == gameMasterID_)
        gameMasterID_ = members_.empty() ? QString() : members_.front().userID;
    broadcast({message::kChatLeft, userID});
}

void GameRoom::forget(const QString& userID) {
    std::erase_if(members_, [&](const Member& member) { return member.userID == userID; });
    votes_.forget(userID);
}

bool GameRoom::isBarred(const QString& key, double now) const {
    const std::scoped_lock lock(barredLock_);
    const auto found = barredAt_.find(key);
    return found != barredAt_.end() && now - found->second < kBarredSeconds;
}

bool GameRoom::isMember(const QString& userID) const {
    return std::ranges::any_of(members_, [&](const Member& member) { return member.userID == userID; });
}

void GameRoom::handle(const QString& senderID, const QString& name, const QCborValue& argument, double now) {
    if (!isMember(senderID))
        return;
    if (name == message::kGameData) {
        if (argument.isByteArray())
            relayGameData(senderID, argument.toByteArray(), now);
    } else if (name == message::kChatMessage || name == message::kChatGlobalMessage) {
        if (argument.isString())
            broadcast({name, senderID, argument});
    } else if (argument.toString() == senderID) {
        if ((name == message::kResetGame && votes_.takeReset(senderID)) ||
            (name == message::kGameMasterID && senderID == gameMasterID_)) {
            gameMasterID_ = senderID;
            broadcast({name, senderID});
        }
    }
}

// Everything is relayed as it came. The votes are counted once everybody has been sent the one that decides.
void GameRoom::relayGameData(const QString& senderID, const QByteArray& bytes, double now) {
    broadcast({message::kGameData, senderID, bytes});
    const std::optional<VoteRecord> vote = readVoteRecord(bytes);
    if (!vote)
        return;
    QList<RoomMember> members;
    for (const Member& member : members_)
        members.append({member.userID, member.entrant.playerName});
    closeSeatsOf(votes_.count(senderID, *vote, members, gameMasterID_, now), now);
}

// The member is told first, by its own departure, since it hears nothing of the room after.
void GameRoom::closeSeatsOf(const QStringList& userIDs, double now) {
    for (const QString& userID : userIDs) {
        const auto found = std::ranges::find(members_, userID, &Member::userID);
        if (found == members_.end() || found->entrant.isAdmin)
            continue;
        {
            const std::scoped_lock lock(barredLock_);
            barredAt_[found->entrant.key] = now;
        }
        found->channel->send({message::kChatLeft, userID});
        const auto closeSeat = found->entrant.closeSeat;
        closeSeat();
    }
}

void GameRoom::broadcast(const QCborArray& message) {
    const QByteArray bytes = Channel::encode(message);
    // With its sender's id a message can outgrow the limit, and would then cost every member the connection.
    if (bytes.size() > kMaxMessageBytes)
        return;
    for (const Member& member : members_)
        member.channel->sendEncoded(bytes);
}

} // namespace outland
