#include "connections/GameSpeedControl.h"

#include "core/Geometry.h"
#include "core/Notices.h"
#include "core/Room.h"
#include "platform/Clock.h"

namespace outland {

GameSpeedControl::GameSpeedControl(const GameContext& context)
    : context_(context), schedule_(context.clock.realTime()) {
    connect(&gameSpeedSlider_, &SliderParam::valueChanged, this, &GameSpeedControl::handleSliderChange);
    context.room.on<GameSpeed>(this, [this](const GameSpeed& order) {
        if (context_.room.isGameMaster())
            return;
        const int step = gameSpeedSlider_.step();
        gameSpeedSlider_.setValue(roundToInt(order.gameSpeed / step) * step);
        applyIn(kTakesHoldSeconds - context_.room.ageOf(order.lag));
    });
}

void GameSpeedControl::sendGameSpeed() {
    context_.room.sendDataToServer(
        GameSpeed{double(gameSpeedSlider_.value()), context_.room.myUserID(), context_.room.lagToTell()});
}

// Units go on at the old speed until the new one takes hold, and a screen that took it up sooner would have them go
// further. So the commander waits, and each member waits as long less the way that the record took. Alone offline,
// nobody is to be kept in step.
void GameSpeedControl::handleSliderChange() {
    if (context_.room.isGameMaster()) {
        applyIn(context_.room.isOfflineMode() ? 0 : kTakesHoldSeconds);
        sendGameSpeed();
    } else {
        context_.notices.callout("Only Incident Commander (IC) can control Game Speed", HintAnchor::GameSpeed,
                                 HintDirection::Up);
    }
}

// A record that came late may take hold before one that was sent earlier, which must not then undo it.
void GameSpeedControl::applyIn(double seconds) {
    const double scale = gameSpeedSlider_.value() / 100.0;
    const auto apply = [this, scale, change = ++changes_] {
        if (change < changesApplied_)
            return;
        changesApplied_ = change;
        Timeline& gameTime = context_.clock.tweenClock();
        const bool pauses = scale == 0 && gameTime.globalTimeScale() > 0;
        gameTime.setGlobalTimeScale(scale);
        if (pauses)
            schedule_.after(kTakesHoldSeconds, [this] {
                if (context_.clock.gameSpeed() == 0)
                    emit pauseHeld();
            });
    };
    if (seconds > 0)
        schedule_.after(seconds, apply);
    else
        apply();
}

} // namespace outland
