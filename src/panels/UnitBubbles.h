#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace outland {

class Atlas;
class Unit;
class UnitRegistry;

/// The units' open speech and edge bubbles, and where in the window they point.
class UnitBubbles : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int count READ count NOTIFY changed)

    /// Each has `anchor` and `alpha`, and either a `text` or the `icon` and `rotation` of an edge bubble.
    Q_PROPERTY(QVariantList bubbles READ bubbles NOTIFY changed)

public:
    UnitBubbles(UnitRegistry& units, const Atlas& atlas);

    int count() const { return static_cast<int>(bubbles_.size()); }
    const QVariantList& bubbles() const { return bubbles_; }

    /// Looks at the units anew; once for each displayed frame.
    void refresh();

    Q_INVOKABLE void touch(int index);

signals:
    void changed();

private:
    QVariantMap describe(const Unit& unit) const;

    UnitRegistry& units_;
    const Atlas& atlas_;
    std::vector<Unit*> speakers_;
    QVariantList bubbles_;
};

} // namespace outland
