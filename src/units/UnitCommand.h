#pragma once

#include <QString>

#include <functional>

namespace outland {

/// One control in a unit's command panel.
struct UnitCommand {
    enum class Kind { Button, Toggle, Radio };

    Kind kind = Kind::Button;
    QString label;
    QString icon; ///< An atlas region, or empty.
    bool isSelected = false;
    bool isEnabled = true;
    std::function<void()> run;
};

} // namespace outland
