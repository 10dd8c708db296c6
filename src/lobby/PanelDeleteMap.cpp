/*
 * Holds back the confirmation of a deletion until the panel has been open for three seconds.
 */
#include "lobby/PanelDeleteMap.h"

#include "platform/Clock.h"

namespace outland {
namespace {

constexpr double kArmingSeconds = 3;

} // namespace

PanelDeleteMap::PanelDeleteMap(Clock& clock) : arming_(clock.realTime()) {}

void PanelDeleteMap::show(const QString& mapName) {
    mapName_ = mapName;
    // The name must be set before this, because the changed signal sent here also refreshes the
    // title. Disarming keeps an earlier map's readiness from counting for this one.
    setArmed(false);
    arming_.restart(kArmingSeconds, [this] { setArmed(true); });
    setShown(true);
}

void PanelDeleteMap::confirm() {
    if (!isShown() || !isArmed_)
        return;
    hide();
    emit confirmed(mapName_);
}

void PanelDeleteMap::setArmed(bool isArmed) {
    isArmed_ = isArmed;
    emit changed();
}

} // namespace outland
