#pragma once

#include "units/UnitCommand.h"

#include <QObject>

#include <vector>

namespace outland {

class Unit;

/// Holds the commands of the unit that the player handled last, for the command panel to show.
class CommandHolder : public QObject {
    Q_OBJECT

public:
    bool isShown() const { return unit_ != nullptr; }
    const QString& title() const { return title_; }

    /// From top to bottom; empty while hidden.
    const std::vector<UnitCommand>& commands() const { return commands_; }

    void show(Unit& unit);
    void hide();
    void hideIfShowing(const Unit& unit);

    /// Presses one control. Nothing happens if it is disabled, or a radio that is selected already.
    void trigger(int index);

    /// Follows what the unit has changed by itself.
    void refresh();

signals:
    void changed();

private:
    Unit* unit_ = nullptr;
    QString title_;
    std::vector<UnitCommand> commands_;
};

} // namespace outland
