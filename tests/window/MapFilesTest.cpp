/*
 * Imports a small text map through the file dialog of an offline game, saves it as a picture, and
 * checks size and colours to show that both halves of the map came through.
 */
#include "maps/MapKey.h"
#include "platform/Files.h"
#include "support/TestGame.h"
#include "window/WindowDriver.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace outland::test {
namespace {

struct MapFilesInWindow : testing::Test, TestGame {
    GameSession& session = game.session();
    WindowDriver driver{game};
    QTemporaryDir folder;
};

TEST_F(MapFilesInWindow, AnImportedMapIsShownAndPictured) {
    // The points carry a row but no column, so their order within a row has to place them: 15 of
    // one code, then 15 of the other.
    QByteArray text = "POINT_Y,VEGCODE\n";
    for (int row = 0; row < 20; ++row) {
        const QByteArray y = QByteArray::number(row);
        text += (y + ",terrain_8_0\n").repeated(15) + (y + ",terrain_10_0\n").repeated(15);
    }
    ASSERT_FALSE(writeFileAtomically(folder.filePath("beach.txt"), text));

    session.connection().playOffline();
    session.mapLoader().loadMap(kImportMapKey);
    driver.screenshot("import");
    driver.click("btnLoadMapData");
    EXPECT_FALSE(driver.shows("btnLoadMapData"));
    dialogs.answer(folder.filePath("beach.txt"));
    ASSERT_TRUE(driver.waitFor("fireButton"));

    session.mapFiles().saveMapAsJPG();
    dialogs.answer(folder.filePath("beach.jpg"));
    const QImage picture(folder.filePath("beach.jpg"));
    // The 30 x 20 cells take 8 px each. In the samples below, x = 40 is column 5 in the first half
    // and x = 200 is column 25 in the second.
    ASSERT_EQ(picture.size(), QSize(240, 160));
    const QColor sand = picture.pixelColor(40, 80);
    const QColor water = picture.pixelColor(200, 80);
    EXPECT_GT(sand.red(), sand.blue());
    EXPECT_GT(water.blue(), water.red());
}

} // namespace
} // namespace outland::test
