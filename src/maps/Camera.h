#pragma once

#include "platform/Timeline.h"

#include <QObject>
#include <QRectF>

namespace outland {

class Clock;

/// Where the map lies on the stage and how large: stage point = map point * scale + position.
///
/// It moves on real time, so that it handles alike in a paused game and at ten times the speed.
class Camera : public QObject {
    Q_OBJECT

public:
    explicit Camera(Clock& clock);

    QPointF position() const { return position_; }
    double scale() const { return scale_; }
    QSizeF stageSize() const { return stage_; }

    QPointF toStage(QPointF mapPoint) const { return mapPoint * scale_ + position_; }
    QPointF toMap(QPointF stagePoint) const { return (stagePoint - position_) / scale_; }

    /// What the stage shows, in map pixels.
    QRectF viewport() const { return {toMap({0, 0}), stage_ / scale_}; }

    /// Whether a map point lies strictly inside the stage.
    bool isOnStage(QPointF mapPoint) const;

    /// The scale at which the whole map just fits the stage.
    double fitScale() const;

    /// Until the first map comes, this also sets the margin by which a map may leave the stage's edges.
    void onResizeStage(QSizeF stage);

    /// Takes the size of a new map, in map pixels, and shows all of it.
    void maximizeMap(QSizeF mapSize);

    /// Glides until the map point is in the middle of the stage, at full size.
    void moveMapTo(QPointF mapPoint);

    /// A finger came down: the map stops under it.
    void grab();

    /// The finger is about to move the map; its last two positions give the speed of a throw.
    void sampleThrow();

    /// One step of a drag or a pinch, which zooms about the stage point `about`.
    void panAndPinch(QPointF offset, double scaleChange, QPointF about);

    /// The finger left: the map is thrown, or slides back into the safe zone.
    void release();

    /// One notch of the mouse wheel.
    void onZoom(bool zoomsIn, QPointF about);

    /// The zoom slider's value and range. Setting the value zooms about the middle of the stage.
    double zoomPercent() const { return scale_ * 100; }
    double minZoomPercent() const;
    double maxZoomPercent() const;
    void setZoomPercent(double percent);

signals:
    void moved();

    /// Asks for every tile to be put on display, or else for those outside the viewport to be culled.
    void showVisibleGrid(bool showAll);

private:
    /// One direction of the stage and of the scaled map.
    struct Axis;

    struct Sample {
        QPointF position;
        double seconds = 0;
    };

    Axis horizontal() const;
    Axis vertical() const;
    QPointF stageCentre() const { return {stage_.width() / 2, stage_.height() / 2}; }
    void place(QPointF position, double scale);
    void zoomAbout(QPointF stagePoint, double scale);
    void applySafeZone();
    void throwMap(QPointF velocity);
    void slideBack();

    Timeline& time_;
    Schedule motion_;
    QSizeF stage_{1024, 768};
    QSizeF mapSize_;
    QPointF position_;
    double scale_ = 1;
    double safeZoneBuffer_ = stage_.height() / 2;
    Sample previous_;
    Sample latest_;
};

} // namespace outland
