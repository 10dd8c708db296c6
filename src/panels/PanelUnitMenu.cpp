/*
 * Mirrors the `CommandHolder`: each change there shows or hides the panel and makes QML read the
 * title and rows again.
 */
#include "panels/PanelUnitMenu.h"

#include "units/CommandHolder.h"

namespace outland {

PanelUnitMenu::PanelUnitMenu(CommandHolder& holder) : holder_(holder) {
    connect(&holder, &CommandHolder::changed, this, [this] {
        setShown(holder_.isShown());
        emit changed();
    });
}

QString PanelUnitMenu::title() const {
    return holder_.title();
}

QVariantList PanelUnitMenu::commands() const {
    QVariantList rows;
    // Rows keep the holder's order and none is skipped, so the index that QML hands to `trigger`
    // fits the holder's own list.
    for (const UnitCommand& command : holder_.commands()) {
        rows << QVariant::fromValue(CommandRow{command.kind == UnitCommand::Kind::Radio, command.label, command.icon,
                                               command.isSelected, command.isEnabled});
    }
    return rows;
}

void PanelUnitMenu::trigger(int index) {
    holder_.trigger(index);
}

} // namespace outland
