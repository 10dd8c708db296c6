/*
 * Translates between a room's messages and Qt calls: outgoing methods pack a name and an argument
 * for the send_ callback, and deliver() turns an incoming array into a signal. An empty send_
 * means that the seat is given up, and every outgoing path checks it first.
 */
#include "service/RoomConnection.h"

#include "service/CborFields.h"
#include "service/Protocol.h"

namespace outland {
namespace {

QList<RoomMember> membersOf(const QCborArray& chatInit) {
    QList<RoomMember> members;
    // Index 0 holds the message name and 1 the receiver's own id, so the id and name pairs start
    // at 2. An unpaired last element is dropped: with 7 elements, the pairs at 2 and 4 are read
    // and 6 is not.
    for (qsizetype index = 2; index + 1 < chatInit.size(); index += 2)
        members.append({chatInit.at(index).toString(), chatInit.at(index + 1).toString()});
    return members;
}

} // namespace

RoomConnection::~RoomConnection() {
    leave();
}

void RoomConnection::leave() {
    // This must precede detach(), which clears the callback. A second call, such as the
    // destructor's, then sends nothing.
    send(message::kLeaveRoom, ticket_);
    detach();
}

void RoomConnection::sendGameData(const QByteArray& bytes) {
    send(message::kGameData, bytes, bytes.size());
}

void RoomConnection::sendChatMessage(const QString& text) {
    // The limit is in bytes, and QString::size() counts UTF-16 units: "é" is one unit but two
    // bytes.
    send(message::kChatMessage, text, text.toUtf8().size());
}

void RoomConnection::sendChatGlobalMessage(const QString& text) {
    send(message::kChatGlobalMessage, text, text.toUtf8().size());
}

void RoomConnection::sendGameMasterID(const QString& myUserID) {
    send(message::kGameMasterID, myUserID);
}

void RoomConnection::sendResetGame(const QString& myUserID) {
    send(message::kResetGame, myUserID);
}

void RoomConnection::ping() {
    if (send_)
        send_({message::kPing});
}

void RoomConnection::send(QLatin1String name, const QCborValue& argument, qsizetype bytes) {
    if (send_ && bytes <= kMaxPayloadBytes)
        send_({name, argument});
}

void RoomConnection::deliver(const QString& name, const QCborArray& message) {
    // QCborArray::at() gives an undefined value past the end, so a short message yields empty
    // texts rather than a failure.
    const auto text = [&](int index) { return message.at(index).toString(); };
    const auto number = [&](int index) { return cbor::as<int>(message.at(index)).value_or(-1); };

    if (name == message::kGameData)
        emit gameData(text(1), message.at(2).toByteArray());
    else if (name == message::kChatMessage)
        emit chatMessage(text(1), text(2));
    else if (name == message::kChatGlobalMessage)
        emit chatGlobalMessage(text(1), text(2));
    else if (name == message::kChatInit)
        emit chatInit(text(1), membersOf(message));
    else if (name == message::kChatJoin)
        emit chatJoin({text(1), text(2), text(3), text(5), text(6)});
    else if (name == message::kChatLeft)
        emit chatLeft(text(1));
    else if (name == message::kGameMasterID)
        emit gameMasterID(text(1));
    else if (name == message::kResetGame)
        emit resetGame(text(1));
    else if (name == message::kLoadMap)
        emit loadMap(text(1));
    else if (name == message::kBlit)
        emit blit({number(3), number(4), number(5), number(6), text(7)});
    else if (name == message::kAllBlits)
        emit allBlits(message.at(2).toByteArray(), text(3));
}

} // namespace outland
