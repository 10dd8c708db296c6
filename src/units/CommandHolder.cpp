/*
 * Holds a snapshot of one unit's commands, runs the one picked by index, then takes a new snapshot
 * if the unit's commands have come to look different.
 */
#include "units/CommandHolder.h"

#include "units/Unit.h"

#include <algorithm>

namespace outland {
namespace {

// Kind and action are not compared, so a change in those alone keeps the old snapshot.
bool looksAlike(const UnitCommand& a, const UnitCommand& b) {
    return a.label == b.label && a.isSelected == b.isSelected && a.isEnabled == b.isEnabled;
}

} // namespace

void CommandHolder::show(Unit& unit) {
    unit_ = &unit;
    title_ = QString::fromUtf8(unit.traits().title);
    commands_ = unit.commands();
    emit changed();
}

void CommandHolder::hide() {
    if (!unit_)
        return;
    unit_ = nullptr;
    commands_.clear();
    emit changed();
}

void CommandHolder::hideIfShowing(const Unit& unit) {
    if (unit_ == &unit)
        hide();
}

void CommandHolder::trigger(int index) {
    if (index < 0 || index >= std::ssize(commands_))
        return;
    // A copy, because a command may hide the holder.
    const UnitCommand command = commands_[index];
    // Picking the selected radio command again runs nothing; a selected command of another kind
    // still runs.
    if (command.isEnabled && !(command.kind == UnitCommand::Kind::Radio && command.isSelected))
        command.run();
    // If the command hid the holder, `unit_` is null and this does nothing.
    refresh();
}

void CommandHolder::refresh() {
    if (unit_ && !std::ranges::equal(unit_->commands(), commands_, looksAlike))
        show(*unit_);
}

} // namespace outland
