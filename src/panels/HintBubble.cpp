/*
 * Points a single bubble at a control whose rectangle QML reports, and refuses to show it for a
 * control that has reported none.
 */
#include "panels/HintBubble.h"

namespace outland {

QRectF HintBubble::target() const {
    const auto found = anchors_.find(anchor_);
    return found == anchors_.end() ? QRectF() : found->second;
}

int HintBubble::edge() const {
    switch (direction_) {
    case HintDirection::Any:
        break;
    case HintDirection::Up:
        return Qt::TopEdge;
    case HintDirection::Down:
        return Qt::BottomEdge;
    case HintDirection::Left:
        return Qt::LeftEdge;
    case HintDirection::Right:
        return Qt::RightEdge;
    }
    return 0;
}

void HintBubble::show(const QString& message, HintAnchor anchor, HintDirection direction) {
    if (!anchors_.contains(anchor))
        return;
    message_ = message;
    anchor_ = anchor;
    direction_ = direction;
    emit changed();
    setShown(true);
}

void HintBubble::placeAnchor(int anchor, const QRectF& inWindow) {
    // The first report of an anchor inserts an empty rectangle and then replaces it. Reporting the
    // same rectangle again emits nothing, so repeated layout passes cost no updates.
    if (std::exchange(anchors_[HintAnchor(anchor)], inWindow) != inWindow)
        emit changed();
}

void HintBubble::removeAnchor(int anchor) {
    anchors_.erase(HintAnchor(anchor));
    if (HintAnchor(anchor) == anchor_)
        hide();
}

} // namespace outland
