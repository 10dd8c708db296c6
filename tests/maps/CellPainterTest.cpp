/*
 * Checks the pictures that the cell painter leaves in the map's tiles. stack() builds the expected
 * picture from the same assets by layer names, pictureOf() cuts the painted cell out of the first
 * tile, and largestDifference() measures how far the two are apart. The other tests cover contour
 * lines and the rule that an unchanged map is not painted again.
 */
#include "support/TestMap.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace outland::test {
namespace {

using enum TerrainState;
using enum TerrainType;

/// Stacks pictures by other means than the game's: "12_1_3_BG" a ground or an overlay, "0_2_4" a foreground,
/// "impassable_1" a border, "#80000000" a veil of that colour.
QImage stack(const Assets& assets, const QString& layers) {
    QImage picture(kBlitSize, kBlitSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds arbitrary pixels, and the layers are blended onto what is there.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    for (const QString& name : layers.split(u' ', Qt::SkipEmptyParts)) {
        // Pictures are numbered from 1 in a foreground's name but from 0 in the assets, so 0_2_4
        // fetches 0_2 at index 3. In a veil's colour the first two digits are the opacity.
        if (name.startsWith(u'#'))
            painter.fillRect(picture.rect(), QColor(name));
        else if (name.endsWith("_BG"))
            painter.drawImage(0, 0, assets.getTerrainBGBitmapData(name.chopped(3), kBlitSize));
        else if (name.startsWith("impassable"))
            painter.drawImage(0, 0, assets.getTerrainBitmapData("terrain_" + name, kBlitSize));
        else
            painter.drawImage(0, 0,
                              assets.getTerrainBitmapData(name.chopped(2), kBlitSize, name.back().digitValue() - 1));
    }
    return picture;
}

QImage pictureOf(TestMap& game, int i, int j) {
    // Holds for cells within the first tile, which is enough for the small maps used here.
    return game.map.tiles().tiles()[0].bd.copy(i * kBlitSize, j * kBlitSize, kBlitSize, kBlitSize);
}

// Walks both pictures by the byte count of the first, so they must agree in size and format.
int largestDifference(const QImage& one, const QImage& other) {
    int largest = 0;
    for (qsizetype byte = 0; byte < one.sizeInBytes(); ++byte)
        largest = std::max(largest, std::abs(one.constBits()[byte] - other.constBits()[byte]));
    return largest;
}

TEST(CellPainter, StacksTheLayersInOrder) {
    // Layers are listed from the bottom up. A foreground named twice is drawn again above what
    // dims or covers it, as with the fire that still glows at night; a building does so in state
    // 13 but not in state 3. Border 3 uses the picture of border 2. The last two looks have no
    // picture at all.
    const struct {
        TerrainCell cell;
        bool isNight;
        const char* layers;
    } cases[] = {
        {{.stateID = 4, .bgID = 2}, false, "0_1_3_BG 0_1_5"},
        {{.stateID = 7, .bgID = 3}, true, "0_1_1_BG 0_1_1 night_BG"},
        {{.state = FIRE, .grayValue = 100}, true, "0_2_1_BG 0_2_1 #9c000000 nightlite_BG 0_2_1"},
        {{.waterCount = 1, .type = GRASS, .hasRetardant = true}, false, "water_1_BG retardant_BG 2_1_1 2_1_1"},
        {{.waterCount = 1, .state = CUT, .impassableTerrainType = 2}, false, "water_2_BG 0_5_1 0_5_1 impassable_2"},
        {{.type = BUSH, .grayValue = 49, .hasRetardant = true}, false, "1_1_1_BG 1_1_1 retardant_BG #ce000000"},
        {{.waterCount = 1, .type = WATER_DEEP, .grayValue = 2}, false, "10_1_1_BG 10_1_1 #2c000000 10_1_1"},
        {{.type = SAND, .impassableTerrainType = 1}, false, "8_1_1_BG 8_1_1 impassable_1"},
        {{.type = SAND, .impassableTerrainType = 2}, false, "8_1_1_BG 11_3_1_BG 8_1_1 impassable_2"},
        {{.stateID = 2, .impassableTerrainType = 3}, false, "11_1_1_BG 11_1_1 impassable_2"},
        {{.type = BUILDING, .stateID = 13, .impassableTerrainType = 1}, true, "4_1_1_BG 4_1_1 night_BG 4_1_1"},
        {{.type = BUILDING, .stateID = 3}, true, "4_1_1_BG 4_1_1 night_BG"},
        {{.type = TerrainType{77}}, false, ""},
        {{.state = CUT_WET}, false, ""},
    };
    TestMap game(1, 1);
    for (const auto& [cell, isNight, layers] : cases) {
        game.map.painter().setNight(isNight);
        // All cases share one cell, so each picture has to replace the one before; the empty ones
        // must leave nothing of the building behind.
        game.cell(0, 0) = cell;
        game.map.painter().blitIt(game.cell(0, 0));
        // Two ways of blending may round differently, so a small difference per channel is let
        // through.
        EXPECT_LE(largestDifference(pictureOf(game, 0, 0), stack(game.assets, layers)), 2) << layers;
    }
}

TEST(CellPainter, DrawsContoursTowardLowerBandsIfWanted) {
    // The middle cell is level with its right and lower neighbours and stands above the left and
    // upper ones, so just those two sides get a line. The cell of 1000 touches it only at a corner
    // and must not add one.
    StoredGrid step = flatGrid(3, 3, ROAD);
    for (const auto& [i, j] : {std::pair{1, 1}, {1, 2}, {2, 1}})
        step.columns[i][j].elevation = 100;
    step.columns[2][2].elevation = 1000;
    TestMap game(step);
    const QImage offline = pictureOf(game, 1, 1);

    // Offline the lines are drawn unasked, online they are not. The picture taken online is thus
    // the plain one, and painting the lines on it by hand must give the offline picture.
    game.room.goOnline("me", "me");
    game.map.painter().refreshTerrain();
    QImage expected = pictureOf(game, 1, 1);
    {
        QPainter painter(&expected);
        // Both lines cover the corner pixel, which therefore gets the translucent colour twice.
        for (const QRect line : {QRect(0, 0, 1, 8), QRect(0, 0, 8, 1)})
            painter.fillRect(line, QColor(0, 255, 255, 66));
    }
    EXPECT_LE(largestDifference(offline, expected), 2);

    // This repaints without a call to refreshTerrain(), and the result must match the offline
    // picture exactly.
    game.map.painter().setShowElevationLines(true);
    EXPECT_TRUE(pictureOf(game, 1, 1) == offline);
}

TEST(CellPainter, LeavesTilesAloneWhenNoLookChanged) {
    TestMap game(4, 4);
    // The map is already painted when the fixture is built, so a refresh that finds the same looks
    // must not mark the tile for another upload.
    game.map.painter().refreshTerrain();
    EXPECT_FALSE(game.map.tiles().tiles()[0].hasUpdated());
}

} // namespace
} // namespace outland::test
