/*
 * Picks one of the numbered backgrounds at random when built, and fades it in on the clock's real
 * time.
 */
#include "screens/MapScreen.h"

#include "core/Assets.h"
#include "platform/Clock.h"
#include "platform/Random.h"

namespace outland {
namespace {

constexpr double kFadeSeconds = 2;

} // namespace

MapScreen::MapScreen(Clock& clock, Random& random)
    : fade_(clock.realTime()),
      background_(QStringLiteral("bg%1").arg(random.randomizeNumber(1, Assets::kBackgroundCount))) {}

void MapScreen::fadeIn() {
    // Shown before the tween starts, at the opacity it has then, which is 0 the first time.
    setShown(true);
    fade_.tween({.duration = kFadeSeconds, .onUpdate = [this](double share) {
                     opacity_ = share;
                     emit opacityChanged();
                 }});
}

} // namespace outland
