#pragma once

#include "panels/Showable.h"
#include "platform/Timeline.h"

namespace outland {

class Clock;
class Random;

/// The landscape behind the sign-in screen and the lobby. It is hidden while there is a map to look at.
class MapScreen : public outland::Showable {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString background READ background CONSTANT)
    Q_PROPERTY(double opacity READ opacity NOTIFY opacityChanged)

public:
    MapScreen(Clock& clock, Random& random);

    /// The key of the picture.
    const QString& background() const { return background_; }
    double opacity() const { return opacity_; }

    void fadeIn();

signals:
    void opacityChanged();

private:
    Schedule fade_;
    QString background_;
    double opacity_ = 0;
};

} // namespace outland
