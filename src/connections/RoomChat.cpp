/*
 * Carries the room's chat and introduces its members to each other. On chatInit a newcomer sends a
 * request with its own ID; each member that receives it answers with its name and type, and meet
 * enters the answers in the roster. Chat lines then take the sender's name and type from that
 * roster.
 */
#include "connections/RoomChat.h"

#include "connections/PlayerAccount.h"
#include "connections/RoomLink.h"
#include "service/RoomConnection.h"

namespace outland {

RoomChat::RoomChat(RoomLink& room, const PlayerAccount& account) : room_(room) {
    room.on<RequestUsername>(this, [&room, &account](const RequestUsername& request) {
        room.sendDataToServer(
            Username{room.playerName(), room.myUserID(), account.userType(), request.requestedUserID});
    });
    room.on<Username>(this, [this](const Username& answer) { meet(answer); });
}

// Needs the room's connection to exist already, so it comes after RoomLink::enter, and once for
// each connection, since the handlers die with the old one.
void RoomChat::open() {
    const RoomConnection* connection = room_.connection();
    connect(connection, &RoomConnection::chatInit, this,
            [this](const QString& myUserID) { room_.sendDataToServer(RequestUsername{myUserID}); });
    connect(connection, &RoomConnection::chatMessage, this, [this](const QString& senderID, const QString& text) {
        const Roster& roster = room_.roster();
        emit lineAdded(roster.getUserNameByID(senderID) + ": " + text, roster.userTypeOf(senderID));
    });
    connect(connection, &RoomConnection::chatGlobalMessage, this,
            [this](const QString&, const QString& text) { onGlobalMessage(text); });
    emit opened();
}

void RoomChat::sendMessage(const QString& text) {
    if (room_.connection() && !text.isEmpty())
        room_.connection()->sendChatMessage(text);
}

void RoomChat::sendGlobalMessage(const QString& text) {
    if (room_.connection() && !text.isEmpty())
        room_.connection()->sendChatGlobalMessage(text);
}

// A member goes by the name that the room seated it under, or by none: with another's it could speak in the chat as
// that player, or stand on the kick list in that player's place.
void RoomChat::meet(const Username& answer) {
    if (answer.playerName != room_.roster().seatedNameOf(answer.userID))
        return;
    room_.roster().setName(answer.userID, answer.playerName, answer.userType);

    // Everybody's roster takes the answer, but only the newcomer who asked goes on to announce it.
    // If 3 joins and 1 answers, 2 updates the name silently while 3 shows a line.
    if (answer.requestedUserID.toLongLong() != room_.myUserID().toLongLong())
        return;
    // The newcomer's answer to its own request is the one that goes to the whole room, so its
    // arrival is announced once; the other lines stay on its screen.
    if (answer.userID == room_.myUserID())
        sendGlobalMessage(answer.playerName + " has joined chat.");
    else if (answer.userID == room_.gameMasterID())
        onGlobalMessage(answer.playerName + " is the Incident Commander (IC)");
    else
        onGlobalMessage(answer.playerName + " is online");
}

} // namespace outland
