#include "units/RetardantTanker.h"

#include "core/GameData.h"

namespace outland {
namespace {

constexpr double kDeactivatedAlpha = 0.4;

} // namespace

std::vector<UnitCommand> RetardantTanker::ownCommands() {
    const auto radio = [this](const QString& label, bool activates) {
        return UnitCommand{.kind = UnitCommand::Kind::Radio,
                           .label = label,
                           .isSelected = isActivated() == activates,
                           .run = [this, activates] { changeUnitState(activates); }};
    };
    return {radio(QStringLiteral("DEACTIVATED"), false), radio(QStringLiteral("ACTIVATED"), true)};
}

// Runs for the owner's radios and for a change of mode from the room alike, so that every copy ends a drop in the
// same state. A tanker still being placed keeps what it had.
void RetardantTanker::changeUnitState(bool activates) {
    if (!isPlaced())
        return;
    prevState_ = state_;
    targetPoint_.alpha = activates ? 1 : kDeactivatedAlpha;
    sendUpdatedUnit(true);
}

void RetardantTanker::writeUpdate(UnitUpdate& update) {
    Tanker::writeUpdate(update);
    update.alphaTargetPoint = targetPoint_.alpha;
}

// The mode changes before the state is taken, which is what the change remembers.
void RetardantTanker::readUpdate(const UnitUpdate& update) {
    if (const auto alpha = update.alphaTargetPoint; alpha && (*alpha == 1) != isActivated())
        changeUnitState(*alpha == 1);
    targetPoint_.alpha = update.alphaTargetPoint.value_or(targetPoint_.alpha);
    Tanker::readUpdate(update);
}

} // namespace outland
