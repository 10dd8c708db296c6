#pragma once

#include "core/GameContext.h"

#include <QObject>
#include <QPointF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace outland {

class Map;
class Wind;

/// The arrow in the corner that shows the wind. The commander taps it open and drags from it to set the wind.
class WindArrow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool shown READ isShown NOTIFY changed)
    Q_PROPERTY(bool enlarged READ isEnlarged NOTIFY changed)
    Q_PROPERTY(double rotation READ rotation NOTIFY changed)
    Q_PROPERTY(double circleRadius READ circleRadius NOTIFY changed)
    Q_PROPERTY(QString label READ label NOTIFY changed)
    Q_PROPERTY(QVariantList fireProperties READ fireProperties CONSTANT)
    Q_PROPERTY(QVariantList randomWind READ randomWind CONSTANT)

public:
    WindArrow(const GameContext& context, Map& map);

    bool isShown() const { return isShown_; }

    /// In the middle of the stage and between its two panels, from the first touch of the tap that opens it.
    bool isEnlarged() const { return isEnlarged_; }

    /// Degrees.
    double rotation() const { return rotation_; }

    /// Of the circle through the dragging finger; 0 for none.
    double circleRadius() const { return circleRadius_; }

    QString label() const;

    /// The `SliderParam`s of the two panels, from top to bottom.
    QVariantList fireProperties() const;
    QVariantList randomWind() const;

    Q_INVOKABLE void touchDown();
    Q_INVOKABLE void touchMove(QPointF fromStageCentre, double stageWidth);
    Q_INVOKABLE void touchUp();

    /// Closes the control and announces nothing.
    void hide();

signals:
    void changed();
    void opened();

private:
    void setShown(bool isShown);

    GameContext context_;
    Wind& wind_;
    bool isShown_ = false;
    bool isEnlarged_ = false;
    bool isFocus_ = false;
    double rotation_ = 0;
    double circleRadius_ = 0;
    int sendWindCounter_ = 0;
};

} // namespace outland
