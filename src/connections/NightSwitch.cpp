#include "connections/NightSwitch.h"

#include "connections/GameLifecycle.h"
#include "core/Room.h"
#include "maps/CellPainter.h"
#include "platform/Clock.h"

namespace outland {
namespace {

// The menu gets out of the way before the whole map is redrawn.
constexpr double kRedrawDelaySeconds = 0.1;

} // namespace

NightSwitch::NightSwitch(const GameContext& context, CellPainter& painter, const GameLifecycle& lifecycle)
    : context_(context), painter_(painter), toggleNight_(context.clock.tweenClock()) {
    // A reset cancels a redraw that is still waiting.
    connect(&lifecycle, &GameLifecycle::gameReset, this, [this] { painter_.setNight(isSelected_); });
    connect(&lifecycle, &GameLifecycle::gameCleared, this, [this] { setSelected(false); });
}

void NightSwitch::setSelected(bool isSelected) {
    if (isSelected == isSelected_)
        return;
    isSelected_ = isSelected;
    emit selectedChanged();
    toggleNight_.restart(kRedrawDelaySeconds, [this] { painter_.setNight(isSelected_); });
    sendNightMode();
}

void NightSwitch::sendNightMode() {
    context_.room.sendDataToServer(NightMode{context_.room.myUserID(), isSelected_});
}

} // namespace outland
