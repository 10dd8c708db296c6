#pragma once

#include "platform/Timeline.h"
#include "units/UnitTraits.h"

#include <optional>

namespace outland {

class Camera;
class Unit;

/// The one bubble of a unit: what it says, or its small picture at the stage's edge while it is out of sight.
class SpeechBubble {
public:
    enum class Kind {
        None,
        Speech, ///< Stands above its anchor, and wraps at a quarter of the stage's width.
        Edge,   ///< Hangs below its anchor, and like speech never leaves the stage.
    };

    SpeechBubble(const Unit& unit, Camera& camera, Timeline& tweenClock);

    Kind kind() const { return kind_; }
    const QString& text() const { return text_; }
    double alpha() const { return alpha_; }

    /// The map point at which the bubble points, given where the unit is drawn.
    QPointF anchor(QPointF unitPosition) const;

    /// Speaks above the unit, or else at a fixed point of the map.
    void say(const QString& text, Closing closing, std::optional<QPointF> at = std::nullopt);
    void close();

    void setHeightAboveUnit(double pixels) { heightAboveUnit_ = pixels; }

    /// Opens the edge bubble when the unit has just left the stage, and closes any bubble when it has come back.
    void checkIfUnitIsInFrame();

    /// Brings a unit that is out of sight into view, or else closes the bubble.
    void touch();
    void touchOutside();

private:
    void open(Kind kind, Closing closing);
    void expire();

    const Unit& unit_;
    Camera& camera_;
    Schedule fade_;
    Kind kind_ = Kind::None;
    Closing closing_ = Closing::Stays;
    QString text_;
    std::optional<QPointF> fixedAnchor_;
    double heightAboveUnit_ = 30;
    double alpha_ = 1;
    bool wasOffScreen_ = false;
};

} // namespace outland
