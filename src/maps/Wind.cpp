/*
 * Holds the wind in force and, apart from it, the arrow that is being set. Sending broadcasts the
 * arrow with the two fire chances and then puts it in force here; a received update is put in
 * force the same way and overwrites the arrow. Random wind alters the arrow, sends it and books
 * its own next turn.
 */
#include "maps/Wind.h"

#include "core/Geometry.h"
#include "core/Room.h"
#include "platform/Clock.h"
#include "platform/Random.h"

namespace outland {
namespace {

constexpr double kKilometresPerHourPerUnit = 1.5;
constexpr double kLongestVector = 0.7;
constexpr double kMaxRandomSpeed = 35;

// Whole turns, and far below what a record may hold, so that the next commander can turn the wind further.
constexpr double kMaxReceivedDegrees = 360 * 1000;

/// In whole hundredths of the longest vector.
double componentOf(double share, double speed) {
    // The highest speed straight along an axis gives 0.7, half of it 0.35.
    return kLongestVector * roundHalfUp(100 * share * speed / Wind::kMaxSpeed) / 100;
}

} // namespace

Wind::Wind(const GameContext& context)
    : minFireSlider(QStringLiteral("Minimum Fire Spread: %1%"), {0, 50, 5}, 15),
      baseFireSlider(QStringLiteral("Base Fire Spread: %1%"), {0, 50, 5}, 30),
      sliderMaxRandomAngle(QStringLiteral("Max Delta Angle: %1"), {0, 180, 5}, 30),
      sliderMaxRandomSpeed(QStringLiteral("Max Delta Speed: %1km/h"), {0, 50, 1}, 10, kKilometresPerHourPerUnit),
      sliderMinTimeDelay(QStringLiteral("Min Time Delay: %1sec"), {0, 300, 10}, 60),
      sliderMaxTimeDelay(QStringLiteral("Max Time Delay: %1sec"), {0, 300, 10}, 120), context_(context),
      nextShift_(context.clock.tweenClock()) {
    context.room.on<WindUpdate>(this, [this](const WindUpdate& update) { receive(update); });
}

double Wind::windPower() const {
    // Falls from 1 in a calm to about 0.3 at the highest speed, where the vector is about 0.7
    // long.
    return 1 - distance({}, windVector_);
}

void Wind::updateWind(double speed, double direction) {
    windSpeed_ = speed;
    windDirection_ = direction;
    const double angle = direction / kR2dRatio;
    windVector_ = {componentOf(std::cos(angle), speed), componentOf(std::sin(angle), speed)};
    // The arrow follows the wind in force, so a setting not yet sent is lost when an update
    // arrives.
    setArrow(speed, direction);
    emit windUpdated();
}

QString Wind::arrowLabel() const {
    return QStringLiteral("%1km/h").arg(roundToInt(arrowSpeed_ * kKilometresPerHourPerUnit));
}

void Wind::setArrow(double speed, double direction) {
    arrowSpeed_ = speed;
    arrowDirection_ = direction;
    emit arrowChanged();
}

void Wind::sendWindInfo() {
    context_.room.sendDataToServer(WindUpdate{.windSpeed = arrowSpeed_,
                                              .windDirection = arrowDirection_,
                                              .minFireChance = static_cast<double>(minFireSlider.value()),
                                              .baseFireChance = static_cast<double>(baseFireSlider.value())});
    updateWind(arrowSpeed_, arrowDirection_);
}

void Wind::randomWind() {
    Random& random = context_.random;
    const int turn = random.randomizeNumber(-sliderMaxRandomAngle.value(), sliderMaxRandomAngle.value());
    const int gust = random.randomizeNumber(-sliderMaxRandomSpeed.value(), sliderMaxRandomSpeed.value());
    const int delay = random.randomizeNumber(sliderMinTimeDelay.value(), sliderMaxTimeDelay.value());
    // A gust of 10 from 30 is held at 35, and one of -10 from 5 at 0. The direction is not
    // wrapped, so turns can add up past 360.
    setArrow(std::clamp(arrowSpeed_ + gust, 0.0, kMaxRandomSpeed), arrowDirection_ + turn);
    // Sends the arrow's values, so the arrow must be set first.
    sendWindInfo();
    nextShift_.restart(delay, [this] { randomWind(); });
}

void Wind::receive(const WindUpdate& update) {
    // Both chances are set before windUpdated goes out, so that whoever hears it finds them in
    // place.
    minFireSlider.setValue(roundToInt(update.minFireChance));
    baseFireSlider.setValue(roundToInt(update.baseFireChance));
    // Beyond the highest speed, burn times would turn negative.
    updateWind(std::clamp(update.windSpeed, 0.0, kMaxSpeed), std::fmod(update.windDirection, kMaxReceivedDegrees));
}

} // namespace outland
