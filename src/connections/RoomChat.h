#pragma once

#include "service/UserType.h"

#include <QObject>

#include <optional>

namespace outland {

class PlayerAccount;
class RoomLink;
struct Username;

/// What is said in a room, and the round of introductions with which each newcomer learns everybody's name.
class RoomChat : public QObject {
    Q_OBJECT

public:
    RoomChat(RoomLink& room, const PlayerAccount& account);

    /// Begins listening to the room that was just entered.
    void open();

    // What is sent shows on every screen, this one included, when the room relays it.
    void sendMessage(const QString& text);
    void sendGlobalMessage(const QString& text);

    // These show on this screen alone.
    void newChatMessage(const QString& text) { emit lineAdded(text, std::nullopt); }
    void onGlobalMessage(const QString& text) { newChatMessage("[ " + text + " ]"); }

signals:
    /// A new room's chat begins, without any line.
    void opened();
    void lineAdded(const QString& text, std::optional<outland::UserType> senderType);

private:
    void meet(const Username& answer);

    RoomLink& room_;
};

} // namespace outland
