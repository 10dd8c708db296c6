/*
 * Queues alerts and passes other notices to the panel or bubble that shows them.
 */
#include "panels/NoticeBoard.h"

namespace outland {

NoticeBoard::NoticeBoard() {
    connect(&panelExitGame_, &PanelExitGame::confirmed, this, &NoticeBoard::exitRequested);
}

void NoticeBoard::showAlert(Alert alert) {
    alerts_.push_back(std::move(alert));
    emit alertChanged();
}

void NoticeBoard::pressAlertButton() {
    if (!hasAlert())
        return;
    // The callback is taken out and the alert removed before the call. A callback that shows
    // another alert therefore finds the queue already moved on, and the alert it adds is not the
    // one popped.
    const auto onPressed = std::move(alerts_.front().onPressed);
    alerts_.pop_front();
    emit alertChanged();
    if (onPressed)
        onPressed();
}

void NoticeBoard::buildPanel(const QString& status) {
    status_ = status;
    emit statusChanged();
}

void NoticeBoard::gameOverPanel(const QString& title, const QString& message) {
    panelGameOver_.show(title, message);
    emit gameOverShown();
}

void NoticeBoard::callout(const QString& message, HintAnchor anchor, HintDirection direction) {
    hintBubble_.show(message, anchor, direction);
}

void NoticeBoard::dismissPanels() {
    panelGameOver_.hide();
    panelExitGame_.hide();
}

} // namespace outland
