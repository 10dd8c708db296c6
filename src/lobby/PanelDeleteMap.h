#pragma once

#include "panels/Showable.h"
#include "platform/Timeline.h"

namespace outland {

class Clock;

/// Asks before a map is deleted, and takes no "yes" before the player has had time to read.
class PanelDeleteMap : public outland::Showable {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(bool armed READ isArmed NOTIFY changed)

public:
    explicit PanelDeleteMap(Clock& clock);

    QString title() const { return QStringLiteral("Delete map ") + mapName_ + u'?'; }
    bool isArmed() const { return isArmed_; }

    void show(const QString& mapName);
    Q_INVOKABLE void confirm();

signals:
    void changed();
    void confirmed(const QString& mapName);

private:
    void setArmed(bool isArmed);

    Schedule arming_;
    QString mapName_;
    bool isArmed_ = false;
};

} // namespace outland
