#include "units/SpeechBubble.h"

#include "maps/Camera.h"
#include "units/Unit.h"

#include <utility>

namespace outland {
namespace {

constexpr double kReadingSeconds = 5;
constexpr double kFadeSeconds = 1;

} // namespace

SpeechBubble::SpeechBubble(const Unit& unit, Camera& camera, Timeline& tweenClock)
    : unit_(unit), camera_(camera), fade_(tweenClock) {}

QPointF SpeechBubble::anchor(QPointF unitPosition) const {
    if (kind_ == Kind::Edge)
        return unitPosition;
    return fixedAnchor_.value_or(unitPosition - QPointF(0, heightAboveUnit_));
}

void SpeechBubble::say(const QString& text, Closing closing, std::optional<QPointF> at) {
    open(Kind::Speech, closing);
    text_ = text;
    fixedAnchor_ = at;
    if (closing == Closing::Fades) {
        fade_.tween(
            {.duration = kFadeSeconds, .delay = kReadingSeconds, .onUpdate = toward(alpha_, 0.0), .onComplete = [this] {
                 expire();
             }});
    }
}

void SpeechBubble::close() {
    fade_.cancel();
    kind_ = Kind::None;
    closing_ = Closing::Stays;
    text_.clear();
}

void SpeechBubble::checkIfUnitIsInFrame() {
    const bool isOffScreen = !camera_.isOnStage(unit_.position());
    if (std::exchange(wasOffScreen_, isOffScreen) == isOffScreen)
        return;
    if (unit_.type() == UnitType::CIVILIAN || !unit_.isPlaced() || unit_.isAboard())
        return;
    if (isOffScreen)
        open(Kind::Edge, Closing::Stays);
    else
        close();
}

void SpeechBubble::touch() {
    if (camera_.isOnStage(unit_.position()))
        close();
    else
        camera_.moveMapTo(unit_.position());
}

// Only the fade gives an edge bubble back: a touch that puts the words away leaves the player the map to look at.
void SpeechBubble::touchOutside() {
    if (closing_ == Closing::Fades)
        close();
}

void SpeechBubble::open(Kind kind, Closing closing) {
    close();
    kind_ = kind;
    closing_ = closing;
    alpha_ = 1;
}

// A unit that spoke from out of sight gets its edge bubble back.
void SpeechBubble::expire() {
    close();
    wasOffScreen_ = false;
    if (unit_.isMyUnit())
        checkIfUnitIsInFrame();
}

} // namespace outland
