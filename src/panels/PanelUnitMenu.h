#pragma once

#include "panels/Showable.h"

#include <QVariantList>

namespace outland {

class CommandHolder;

/// One control of the command panel.
struct CommandRow {
    Q_GADGET
    QML_VALUE_TYPE(commandRow)
    Q_PROPERTY(bool isRadio MEMBER isRadio CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    Q_PROPERTY(bool isSelected MEMBER isSelected CONSTANT)
    Q_PROPERTY(bool isEnabled MEMBER isEnabled CONSTANT)

public:
    bool isRadio = false;
    QString label;
    QString icon;
    bool isSelected = false;
    bool isEnabled = true;
};

/// Shows the commands of the unit that the player handled last.
class PanelUnitMenu : public outland::Showable {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QVariantList commands READ commands NOTIFY changed)

public:
    explicit PanelUnitMenu(CommandHolder& holder);

    QString title() const;

    /// The `CommandRow`s, from top to bottom.
    QVariantList commands() const;

    Q_INVOKABLE void trigger(int index);

signals:
    void changed();

private:
    CommandHolder& holder_;
};

} // namespace outland
