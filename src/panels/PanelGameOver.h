#pragma once

#include "panels/Showable.h"

namespace outland {

/// The message panel: a title and a text without buttons, which a touch on the map closes.
class PanelGameOver : public outland::Showable {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)

public:
    const QString& title() const { return title_; }
    const QString& message() const { return message_; }

    void show(const QString& title, const QString& message) {
        title_ = title;
        message_ = message;
        emit changed();
        setShown(true);
    }

signals:
    void changed();

private:
    QString title_;
    QString message_;
};

} // namespace outland
