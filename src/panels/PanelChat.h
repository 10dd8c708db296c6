#pragma once

#include "panels/ChatLines.h"
#include "panels/Showable.h"
#include "platform/Timeline.h"

namespace outland {

class RoomChat;

/// The chat in the corner. It comes up with each line and fades when the player turns back to the map.
class PanelChat : public outland::Showable {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(outland::ChatLines* listOfMessages READ listOfMessages CONSTANT)
    Q_PROPERTY(double opacity READ opacity NOTIFY changed)
    Q_PROPERTY(bool touchable READ isTouchable NOTIFY changed)

public:
    PanelChat(RoomChat& chat, Timeline& tweenClock);

    ChatLines* listOfMessages() { return &listOfMessages_; }

    // Of the list and the input; the send button always stays.
    double opacity() const { return opacity_; }
    bool isTouchable() const { return isTouchable_; }

    /// The Enter key.
    Q_INVOKABLE void send(const QString& text);

    /// The send button, which with no text merely brings the chat up.
    Q_INVOKABLE void pressSendButton(const QString& text);

    /// Does nothing while a line is too new to have been read.
    void fadeOut();

signals:
    void changed();

private:
    void addLine(const QString& text, std::optional<UserType> senderType);
    void setOpen(bool isOpen);

    RoomChat& chat_;
    ChatLines listOfMessages_;
    Schedule hold_;
    Schedule fade_;
    double opacity_ = 0;
    bool isTouchable_ = false;
    bool isLockHide_ = false;
};

} // namespace outland
