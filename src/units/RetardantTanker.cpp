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

void RetardantTanker::changeUnitState(bool activates) {
    prevState_ = state_;
    targetPoint_.alpha = activates ? 1 : kDeactivatedAlpha;
    sendUpdatedUnit(true);
}

void RetardantTanker::writeUpdate(UnitUpdate& update) {
    Tanker::writeUpdate(update);
    update.alphaTargetPoint = targetPoint_.alpha;
}

void RetardantTanker::readUpdate(const UnitUpdate& update) {
    Tanker::readUpdate(update);
    targetPoint_.alpha = update.alphaTargetPoint.value_or(targetPoint_.alpha);
}

} // namespace outland
