#pragma once

#include "core/GameContext.h"
#include "maps/SliderParam.h"

#include <QObject>

namespace outland {

/// The pace of game time, which the commander sets for the whole room. It outlasts the game.
class GameSpeedControl : public QObject {
    Q_OBJECT

public:
    explicit GameSpeedControl(const GameContext& context);

    /// In percent.
    SliderParam& gameSpeedSlider() { return gameSpeedSlider_; }

    void sendGameSpeed();

private:
    void handleSliderChange();
    void apply();

    GameContext context_;
    SliderParam gameSpeedSlider_{"Game Speed at %1%", {.minimum = 0, .maximum = 1000, .step = 10}, 100};
};

} // namespace outland
