#pragma once

#include "panels/Showable.h"

namespace outland {

class Random;

/// The logo and one hint, shown while the game starts.
class Splash : public outland::Showable {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString hint READ hint CONSTANT)

public:
    explicit Splash(Random& random);

    const QString& hint() const { return hint_; }

private:
    QString hint_;
};

} // namespace outland
