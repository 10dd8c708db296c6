#pragma once

#include "core/GameContext.h"
#include "panels/UnitBubbles.h"
#include "screens/Cutouts.h"

namespace outland {

class Map;

/// All that is seen of the map and of what is on it, for the window to draw or for a picture to be made of.
class MapScene : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool shown READ isShown NOTIFY shownChanged)
    Q_PROPERTY(QString labelTotalTreesOnFire READ labelTotalTreesOnFire NOTIFY labelChanged)
    Q_PROPERTY(outland::UnitBubbles* bubbles READ bubbles CONSTANT)

public:
    MapScene(const GameContext& context, Map& map, UnitRegistry& units, const Atlas& atlas);

    /// From the end of a map's first drawing until it goes.
    bool isShown() const { return isShown_; }
    QString labelTotalTreesOnFire() const;

    Map& map() { return map_; }
    Cutouts& cutouts() { return cutouts_; }
    UnitBubbles* bubbles() { return &bubbles_; }

    /// In map pixels.
    QSizeF mapSize() const;

    /// Everything above the terrain at this moment, as it looks at a scale of `zoom`.
    Sprites sprites(double zoom);

    /// The whole map with everything on it; null without a map.
    QImage picture(QSize size);

signals:
    void shownChanged();
    void labelChanged();

private:
    void setShown(bool isShown);
    void addLineDots(Sprites& sprites) const;

    Clock& clock_;
    Map& map_;
    UnitRegistry& units_;
    Cutouts cutouts_;
    UnitBubbles bubbles_;
    bool isShown_ = false;
};

} // namespace outland
