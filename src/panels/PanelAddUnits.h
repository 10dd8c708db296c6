#pragma once

#include "core/UnitType.h"
#include "panels/Showable.h"
#include "platform/Timeline.h"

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
    Q_PROPERTY(bool revealsScrollBars READ revealsScrollBars NOTIFY revealsScrollBarsChanged)

public:
    /// How long the scroll bars stay in sight after the menu opens, telling the player that there is more below.
    static constexpr double kScrollBarSeconds = 5;

    explicit PanelAddUnits(GameSession& session);

    /// The budget as it stood when the menu was opened.
    const QString& title() const { return title_; }

    /// The `UnitOffer`s, from top to bottom.
    static QVariantList offers();

    void show();

    /// True for a while after `show`; at other times the scroll bars show only while the rows move or are touched.
    bool revealsScrollBars() const { return revealsScrollBars_; }

    /// Asks the room for a unit, or tells the player why not.
    void add(UnitType type);
    Q_INVOKABLE void addByCode(int type) { add(static_cast<UnitType>(type)); }

signals:
    void titleChanged();
    void revealsScrollBarsChanged();

private:
    std::optional<Alert> refusalOf(UnitType type) const;
    bool isHearingOfUnits() const;
    void request(UnitType type);
    void setRevealsScrollBars(bool reveals);

    GameSession& session_;
    QString title_;
    bool revealsScrollBars_ = false;
    Schedule scrollBars_; ///< On real time: a paused game must not keep them in sight.

    /// Never reset, so that no id comes twice in a run.
    std::map<UnitType, int> unitCounter_;
};

} // namespace outland
