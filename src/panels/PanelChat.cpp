/*
 * Incoming lines and the player's own sending bring the chat to full opacity at once, `fadeOut`
 * dims it over a second unless a fresh line holds it, and `RoomChat::opened` empties and closes
 * it.
 */
#include "panels/PanelChat.h"

#include "connections/RoomChat.h"

namespace outland {
namespace {

constexpr double kHoldSeconds = 3;
constexpr double kFadeSeconds = 1;

} // namespace

PanelChat::PanelChat(RoomChat& chat, Timeline& tweenClock) : chat_(chat), hold_(tweenClock), fade_(tweenClock) {
    connect(&chat, &RoomChat::lineAdded, this, &PanelChat::addLine);
    connect(&chat, &RoomChat::opened, this, [this] {
        listOfMessages_.clear();
        setOpen(false);
    });
}

void PanelChat::addLine(const QString& text, std::optional<UserType> senderType) {
    listOfMessages_.append(text, senderType);
    setOpen(true);
    // The hold runs from the first line of a burst, so a lively room cannot keep the chat up for good.
    isLockHide_ = true;
    hold_.after(kHoldSeconds, [this] { isLockHide_ = false; });
}

void PanelChat::send(const QString& text) {
    setOpen(true);
    chat_.sendMessage(text);
}

void PanelChat::pressSendButton(const QString& text) {
    isLockHide_ = false;
    send(text);
}

void PanelChat::setOpen(bool isOpen) {
    // A fade still running would overwrite the opacity set here on its next update.
    fade_.cancel();
    opacity_ = isOpen ? 1 : 0;
    isTouchable_ = isOpen;
    emit changed();
}

void PanelChat::fadeOut() {
    if (isLockHide_)
        return;
    isTouchable_ = false;
    emit changed();
    // Starts from the present opacity, so a second call in mid-fade does not jump back to full:
    // from 0.5, a share of 0.5 gives 0.25.
    const auto fade = [this, from = opacity_](double share) {
        opacity_ = from * (1 - share);
        emit changed();
    };
    fade_.cancel();
    fade_.tween({.duration = kFadeSeconds, .onUpdate = fade});
}

} // namespace outland
