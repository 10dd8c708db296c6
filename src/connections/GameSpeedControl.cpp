#include "connections/GameSpeedControl.h"

#include "core/Geometry.h"
#include "core/Notices.h"
#include "core/Room.h"
#include "platform/Clock.h"

namespace outland {

GameSpeedControl::GameSpeedControl(const GameContext& context) : context_(context) {
    connect(&gameSpeedSlider_, &SliderParam::valueChanged, this, &GameSpeedControl::handleSliderChange);
    context.room.on<GameSpeed>(this, [this](const GameSpeed& order) {
        if (context_.room.isGameMaster())
            return;
        const int step = gameSpeedSlider_.step();
        gameSpeedSlider_.setValue(roundToInt(order.gameSpeed / step) * step);
        apply();
    });
}

void GameSpeedControl::sendGameSpeed() {
    context_.room.sendDataToServer(GameSpeed{double(gameSpeedSlider_.value()), context_.room.myUserID()});
}

void GameSpeedControl::handleSliderChange() {
    if (context_.room.isGameMaster()) {
        apply();
        sendGameSpeed();
    } else {
        context_.notices.callout("Only Incident Commander (IC) can control Game Speed", HintAnchor::GameSpeed,
                                 HintDirection::Up);
    }
}

void GameSpeedControl::apply() {
    context_.clock.tweenClock().setGlobalTimeScale(gameSpeedSlider_.value() / 100.0);
}

} // namespace outland
