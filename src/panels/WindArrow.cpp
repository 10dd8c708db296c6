/*
 * Lets the game master set the wind by dragging an enlarged arrow, and shows the current wind to
 * everyone else. A first touch and release enlarge the arrow and give it focus, drags then set
 * speed and direction, and the next release closes it. `Wind` holds the values, and this class
 * keeps the state of the gesture and a copy of the rotation.
 */
#include "panels/WindArrow.h"

#include "core/Geometry.h"
#include "core/Notices.h"
#include "core/Room.h"
#include "maps/Map.h"

namespace outland {
namespace {

constexpr int kMovesBetweenBroadcasts = 10;

QVariantList listOf(std::initializer_list<QObject*> sliders) {
    QVariantList list;
    for (QObject* slider : sliders)
        list << QVariant::fromValue(slider);
    return list;
}

} // namespace

WindArrow::WindArrow(const GameContext& context, Map& map) : context_(context), wind_(map.wind()) {
    connect(&map, &Map::drawn, this, [this] { setShown(true); });
    connect(&map, &Map::cleared, this, [this] { setShown(false); });
    connect(&map, &Map::wasReset, this, &WindArrow::hide);
    connect(&map.input(), &MapInput::touchedDown, this, &WindArrow::hide);
    connect(&wind_, &Wind::arrowChanged, this, [this] {
        rotation_ = wind_.arrowDirection();
        emit changed();
    });
}

QString WindArrow::label() const {
    return wind_.arrowLabel();
}

QVariantList WindArrow::fireProperties() const {
    return listOf({&wind_.minFireSlider, &wind_.baseFireSlider});
}

QVariantList WindArrow::randomWind() const {
    return listOf({&wind_.sliderMaxRandomAngle, &wind_.sliderMaxRandomSpeed, &wind_.sliderMinTimeDelay,
                   &wind_.sliderMaxTimeDelay});
}

void WindArrow::touchDown() {
    if (!context_.room.isGameMaster()) {
        context_.notices.createAlert(QStringLiteral("Only the Incident Commander can update wind!"),
                                     QStringLiteral("To help prevent shenanigans, only the Incident Commander can "
                                                    "update the wind speed and direction."));
        return;
    }
    isEnlarged_ = true;
    emit changed();
    emit opened();
}

// Drags before the first release are ignored, as `isFocus_` is not yet set. The role is checked
// again because it may have changed since `touchDown`.
void WindArrow::touchMove(QPointF fromStageCentre, double stageWidth) {
    if (!isFocus_ || !context_.room.isGameMaster())
        return;
    circleRadius_ = distance({}, fromStageCentre);
    // Speed grows with the distance from the centre and peaks at half the stage width: on a stage
    // 800 wide, a finger 200 away gives half of `kMaxSpeed`. Closer in it never drops below 1.
    const double speed = std::clamp(Wind::kMaxSpeed * circleRadius_ / (stageWidth / 2), 1.0, Wind::kMaxSpeed);
    wind_.setArrow(speed, point_direction(fromStageCentre, {}) + 180);
    emit changed();

    // Limits the traffic of a drag. After a broadcast the counter leaves this call at 1, and it
    // has to reach 11 before the next, so one move in eleven is sent.
    if (sendWindCounter_ > kMovesBetweenBroadcasts) {
        sendWindCounter_ = 0;
        wind_.sendWindInfo();
    }
    ++sendWindCounter_;
}

void WindArrow::touchUp() {
    if (!isEnlarged_ || !context_.room.isGameMaster())
        return;
    if (isFocus_)
        hide();
    else
        isFocus_ = true;
    // Sends the final wind, which the counter in `touchMove` may have held back.
    wind_.sendWindInfo();
}

void WindArrow::hide() {
    isEnlarged_ = isFocus_ = false;
    circleRadius_ = 0;
    emit changed();
}

// Goes through `hide` in both cases, so the arrow never appears enlarged, and `hide` emits the
// `changed` for `isShown_` too.
void WindArrow::setShown(bool isShown) {
    isShown_ = isShown;
    hide();
}

} // namespace outland
