#pragma once

#include "core/UnitType.h"
#include "panels/Showable.h"

#include <QVariantList>

#include <map>
#include <optional>

namespace outland {

class GameSession;
struct Alert;

/// One row of the unit menu.
struct UnitOffer {
    Q_GADGET
    QML_VALUE_TYPE(unitOffer)
    Q_PROPERTY(int type MEMBER type CONSTANT)
    Q_PROPERTY(QString heading MEMBER heading CONSTANT)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    Q_PROPERTY(QString price MEMBER price CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)

public:
    int type = 0;
    QString heading; ///< Stands above the row, unless it is empty.
    QString icon;
    QString price;
    QString description;
};

/// The menu in which a player spends the budget on units.
class PanelAddUnits : public outland::Showable {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QVariantList offers READ offers CONSTANT)

public:
    explicit PanelAddUnits(GameSession& session) : session_(session) {}

    /// The budget as it stood when the menu was opened.
    const QString& title() const { return title_; }

    /// The `UnitOffer`s, from top to bottom.
    static QVariantList offers();

    void show();

    /// Asks the room for a unit, or tells the player why not.
    void add(UnitType type);
    Q_INVOKABLE void addByCode(int type) { add(static_cast<UnitType>(type)); }

signals:
    void titleChanged();

private:
    std::optional<Alert> refusalOf(UnitType type) const;
    void request(UnitType type);

    GameSession& session_;
    QString title_;

    /// Never reset, so that no id comes twice in a run.
    std::map<UnitType, int> unitCounter_;
};

} // namespace outland
