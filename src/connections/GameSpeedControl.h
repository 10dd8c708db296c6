#pragma once

#include "core/GameContext.h"
#include "maps/SliderParam.h"
#include "platform/Timeline.h"

#include <QObject>

namespace outland {

/// The pace of game time, which the commander sets for the whole room. It outlasts the game.
class GameSpeedControl : public QObject {
    Q_OBJECT

public:
    /// How long after the commander's choice a new speed takes hold in a room, on every screen alike.
    static constexpr double kTakesHoldSeconds = 0.25;

    explicit GameSpeedControl(const GameContext& context);

    /// In percent.
    SliderParam& gameSpeedSlider() { return gameSpeedSlider_; }

    void sendGameSpeed();

signals:
    /// The game has stood paused here for as long as a new speed takes to take hold, so that a record sent now reaches
    /// every other screen once the pause holds there too.
    void pauseHeld();

private:
    void handleSliderChange();
    void applyIn(double seconds);

    GameContext context_;
    SliderParam gameSpeedSlider_{"Game Speed at %1%", {.minimum = 0, .maximum = 1000, .step = 10}, 100};
    Schedule schedule_;
    int changes_ = 0;
    int changesApplied_ = 0;
};

} // namespace outland
