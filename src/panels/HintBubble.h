#pragma once

#include "core/Notices.h"
#include "panels/Showable.h"

#include <QRectF>

#include <map>

namespace outland {

/// The one hint bubble, and where on the screen the controls are that it can point at.
class HintBubble : public outland::Showable {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QRectF target READ target NOTIFY changed)
    Q_PROPERTY(int edge READ edge NOTIFY changed)

public:
    /// `HintAnchor` as QML names it.
    enum Anchor { FireButton = int(HintAnchor::FireButton), GameSpeed = int(HintAnchor::GameSpeed) };
    Q_ENUM(Anchor)

    const QString& message() const { return message_; }

    /// The anchor's rectangle in the window.
    QRectF target() const;

    /// The `Qt::Edge` of the anchor at which the bubble stands; 0 for any.
    int edge() const;

    /// Does nothing while the anchor is off the screen.
    void show(const QString& message, HintAnchor anchor, HintDirection direction);

    Q_INVOKABLE void placeAnchor(int anchor, const QRectF& inWindow);

    /// A bubble that points at this anchor closes with it.
    Q_INVOKABLE void removeAnchor(int anchor);

signals:
    void changed();

private:
    std::map<HintAnchor, QRectF> anchors_;
    QString message_;
    HintAnchor anchor_ = HintAnchor::FireButton;
    HintDirection direction_ = HintDirection::Any;
};

} // namespace outland
