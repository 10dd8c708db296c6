/*
 * Gathers what lies above the terrain into one list of sprites and keeps track of whether there is
 * a map to show. `sprites()` builds the list anew at each call from the present state of the map
 * and units, and `picture()` paints that list over the tiles. The map's own signals switch the
 * shown state.
 */
#include "screens/MapScene.h"

#include "maps/Map.h"
#include "screens/FireSprites.h"
#include "screens/ScenePainter.h"
#include "screens/UnitSprites.h"
#include "units/UnitRegistry.h"

namespace outland {

MapScene::MapScene(const GameContext& context, Map& map, UnitRegistry& units, const Atlas& atlas)
    : clock_(context.clock), map_(map), units_(units), cutouts_(atlas), bubbles_(units, atlas) {
    connect(&map, &Map::drawn, this, [this] { setShown(true); });
    connect(&map, &Map::aboutToClear, this, [this] { setShown(false); });
    connect(&map.fire(), &FireSimulation::labelChanged, this, &MapScene::labelChanged);
}

QString MapScene::labelTotalTreesOnFire() const {
    return map_.fire().labelTotalTreesOnFire();
}

QSizeF MapScene::mapSize() const {
    return {map_.grid().terrainWidth(), map_.grid().terrainHeight()};
}

Sprites MapScene::sprites(double zoom) {
    Sprites sprites;
    FireSprites fire(cutouts_, zoom, sprites);
    UnitSprites units(cutouts_, clock_, sprites);

    // The order of these calls is the order of drawing: units cover flames and line dots, smoke
    // covers those units, and the initial layer lies above the smoke.
    fire.addFlames(map_.particles());
    addLineDots(sprites);
    units.addPaths(units_.unitList());
    units.addUnits(units_.layers().unitLayer());
    fire.addEmbers(map_.fire().embers());
    fire.addSmoke(map_.particles());
    units.addUnits(units_.layers().unitLayerInitial());
    return sprites;
}

QImage MapScene::picture(QSize size) {
    if (!isShown_ || size.isEmpty())
        return {};
    // The zoom comes from the width alone: a picture 500 wide of a map 2000 wide is seen at 0.25.
    return paintScene(map_.tiles(), mapSize(), sprites(size.width() / mapSize().width()), size);
}

void MapScene::setShown(bool isShown) {
    // Signals only a real change, so a second `drawn` in a row is silent.
    if (std::exchange(isShown_, isShown) != isShown)
        emit shownChanged();
}

void MapScene::addLineDots(Sprites& sprites) const {
    for (std::size_t colour = 0; colour < LineDots::kPictures.size(); ++colour) {
        const Cutout cutout = cutouts_.region(LineDots::kPictures[colour]);
        for (const LineDots::Dot& dot : map_.lineDots().rings[colour]) {
            if (dot.isShown)
                sprites.push_back({.cutout = cutout, .centre = dot.position});
        }
    }
}

} // namespace outland
