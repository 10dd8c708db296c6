#pragma once

#include "core/GameContext.h"
#include "maps/SliderParam.h"
#include "platform/Timeline.h"

#include <QObject>
#include <QPointF>

namespace outland {

struct WindUpdate;

/// The wind that drives the fire, and the settings from which the commander announces the next one.
///
/// Directions are degrees and name where the wind blows to; they are never wrapped.
class Wind : public QObject {
    Q_OBJECT

public:
    static constexpr double kMaxSpeed = 99;

    /// Degrees per radian, rounded as the wind and the embers' aim have always reckoned it. The exact ratio would
    /// move an ember whose aim falls on half a cell, and nudge the wind's hundredths.
    static constexpr double kR2dRatio = 57.2957795;

    explicit Wind(const GameContext& context);

    double windSpeed() const { return windSpeed_; }
    double windDirection() const { return windDirection_; }

    /// 0.7 long at the highest speed.
    QPointF windVector() const { return windVector_; }

    /// The factor on burn times: 1 in still air, 0.3 in a storm.
    double windPower() const;

    /// Applies a wind on this client alone; the arrow follows.
    void updateWind(double speed, double direction);

    /// What the arrow and its label show, which runs ahead of the wind while the commander drags it.
    double arrowDirection() const { return arrowDirection_; }
    QString arrowLabel() const;
    void setArrow(double speed, double direction);

    /// Makes the arrow's wind and the two spread chances everybody's.
    void sendWindInfo();

    /// Shifts the wind at random, now and from time to time, until it is stopped.
    void randomWind();
    void stopRandomWind() { nextShift_.cancel(); }

    double minFireChance() const { return minFireSlider.value() / 100.0; }
    double baseFireChance() const { return baseFireSlider.value() / 100.0; }

    // The "Fire Properties" panel.
    SliderParam minFireSlider;
    SliderParam baseFireSlider;

    // The "Random Wind" panel.
    SliderParam sliderMaxRandomAngle;
    SliderParam sliderMaxRandomSpeed;
    SliderParam sliderMinTimeDelay;
    SliderParam sliderMaxTimeDelay;

signals:
    /// With every `updateWind`, even to the same wind.
    void windUpdated();
    void arrowChanged();

private:
    void receive(const WindUpdate& update);

    GameContext context_;
    Schedule nextShift_;
    double windSpeed_ = 0;
    double windDirection_ = 0;
    QPointF windVector_{-0.2, 0};
    double arrowSpeed_ = 10;
    double arrowDirection_ = 45;
};

} // namespace outland
