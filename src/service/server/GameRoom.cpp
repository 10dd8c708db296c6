#include "service/server/GameRoom.h"

#include "service/Channel.h"

namespace outland {

QString GameRoom::join(Channel& channel, const QString& playerName) {
    const QString userID = QString::number(++lastUserID_);
    members_.push_back({userID, playerName, &channel});

    QCborArray chatInit{message::kChatInit, userID};
    for (const Member& member : members_)
        chatInit << member.userID << member.playerName;
    channel.send(chatInit);
    broadcast({message::kChatJoin, userID, gameMasterID_, playerName, QString(), QString::number(data_.maxUnits),
               QString::number(data_.maxPlayers)});

    // The role is held for the first to enter, or one who came right behind would claim it too.
    if (gameMasterID_.isEmpty())
        gameMasterID_ = userID;
    return userID;
}

void GameRoom::leave(const QString& userID) {
    forget(userID);
    // The clients choose the same heir by themselves; one who joins during the hand-over is told of it at once.
    if (userID == gameMasterID_)
        gameMasterID_ = members_.empty() ? QString() : members_.front().userID;
    broadcast({message::kChatLeft, userID});
}

void GameRoom::forget(const QString& userID) {
    std::erase_if(members_, [&](const Member& member) { return member.userID == userID; });
}

void GameRoom::handle(const QString& senderID, const QString& name, const QCborValue& argument) {
    if (name == message::kGameData) {
        if (argument.isByteArray())
            broadcast({name, senderID, argument});
    } else if (name == message::kChatMessage || name == message::kChatGlobalMessage) {
        if (argument.isString())
            broadcast({name, senderID, argument});
    } else if (argument.toString() == senderID) {
        if (name == message::kResetGame || (name == message::kGameMasterID && senderID == gameMasterID_)) {
            gameMasterID_ = senderID;
            broadcast({name, senderID});
        }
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
