/*
 * Runs admin commands inside the test process against a temporary data folder, then reads the
 * result back from the database in that folder. The commands learn of the database through the
 * `--data-dir` option alone, while the fixture holds its own handle to it for preparing accounts
 * and checking what was stored. Refusals are checked by a fragment of their text, and afterwards
 * the store must look as it did before them.
 */
#include "admin/AdminCommand.h"

#include "platform/Files.h"
#include "service/server/AccountStore.h"
#include "service/server/Database.h"
#include "service/server/Identity.h"
#include "support/Printers.h"
#include "tools/StoredMaps.h"

#include <QImage>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace outland::test {
namespace {

struct AdminCommand : testing::Test {
    ServiceResult<QString> run(const QStringList& words) const {
        // The folder option comes ahead of `words`, so a test can name another folder by giving
        // the option again: the later one counts.
        return runAdminCommand(QStringList{"outland-admin", "--data-dir", folder.path()} + words);
    }

    /// Deep water in the north, and trees on ground that rises eastward in the south.
    QString writeGisFile(int width, int height) const {
        // `%1` stands twice in the line, so a point's elevation equals its column: column 129 is
        // 129 high. With height 20, rows 0 to 9 get code 10, deep water, and rows 10 to 19 get
        // code 0, trees.
        QString text = "POINT_X,POINT_Y,elevation,VEGCODE\n";
        for (int j = 0; j < height; ++j) {
            for (int i = 0; i < width; ++i)
                text += QString("%1,%2,%1,terrain_%3_0\n").arg(i).arg(j).arg(j < height / 2 ? 10 : 0);
        }
        return write(text.toUtf8());
    }

    QString write(const QByteArray& text) const {
        // Named after its content, so different texts in one test do not overwrite each other. A
        // true result from the write would mean an error.
        const QString path = folder.filePath(QString::number(qHash(text)));
        EXPECT_FALSE(writeFileAtomically(path, text));
        return path;
    }

    QTemporaryDir folder;
    // Declared after `folder`, so it opens once the folder exists and closes before the folder is
    // removed.
    std::unique_ptr<Database> database = std::move(*Database::open(Database::pathIn(folder.path())));
    MapStore maps{*database};
};

TEST_F(AdminCommand, PublishesAMapWithSectionsAndThumbnailAndReplacesItByTheNextVersion) {
    ASSERT_TRUE(run({"put-map", writeGisFile(130, 20), "Long Lake", "Ann", "public"}));
    const auto [header, grid] = loadStoredMap(maps, "LongLake");
    EXPECT_EQ(std::tie(header.mapName, header.mapID, header.playerName, header.state, header.mapVersion),
              std::make_tuple("Long Lake", "Long Lake", "Ann", "public", 0));
    ASSERT_EQ(QSize(header.width, header.height), QSize(130, 20));
    EXPECT_EQ(grid.columns[129][0].type, TerrainType::WATER_DEEP);
    EXPECT_EQ(grid.columns[129][19].elevation, 129);

    const QImage thumbnail = QImage::fromData(header.thumbnail, "JPEG");
    // The picture is square although the map is 130 by 20. The two samples lie in its upper and
    // lower quarters, clear of the middle where water meets trees.
    ASSERT_EQ(thumbnail.size(), QSize(400, 400));
    EXPECT_NEAR(thumbnail.pixelColor(200, 50).hue(), 205, 20) << "blue water";
    EXPECT_NEAR(thumbnail.pixelColor(200, 350).hue(), 120, 35) << "green woods";

    ASSERT_TRUE(run({"put-map", writeGisFile(4, 4), "Long Lake", "Ann", "private"}));
    const MapHeader replaced = loadStoredMap(maps, "LongLake").first;
    EXPECT_EQ(std::tie(replaced.width, replaced.state, replaced.mapVersion), std::make_tuple(4, "private", 1));
    // A map 130 cells wide needs a second section to the east, and one 4 wide does not. The star
    // unwraps the database's answer, so false means that the lookup worked and found nothing.
    EXPECT_FALSE(*maps.load("LongLake_1_0")) << "a section of the larger version";
}

TEST_F(AdminCommand, SquaresUpARaggedFile) {
    // There is no `POINT_X` column, so a point's column follows from its order within its row. Row
    // 0 has two points and row 1 has one, which leaves cell (1, 1) to be filled with a default
    // cell.
    const QString file = write("POINT_Y,elevation,VEGCODE\n0,1,terrain_2_0\n0,2,terrain_7_0\n1,3,terrain_8_0\n");
    ASSERT_TRUE(run({"put-map", file, "Ragged", "Ann", "public"}));
    const StoredGrid grid = loadStoredMap(maps, "Ragged").second;
    EXPECT_EQ(grid.columns[1][0].type, TerrainType::ROAD);
    EXPECT_EQ(grid.columns[1][1], StoredCell{.bgID = 0});
}

TEST_F(AdminCommand, WarnsOfAnAuthorWhoseNameAnybodyCouldStillTake) {
    const QStringList words{"put-map", writeGisFile(4, 4), "Hill", "Ann", "private"};
    // The warning is part of a successful answer: the map is stored with or without an account for
    // its author.
    EXPECT_TRUE(run(words)->contains("no account"));
    ASSERT_TRUE(AccountStore(*database).add({.id = accountIDOf("Ann"), .passwordHash = "hash"}, false));
    EXPECT_FALSE(run(words)->contains("no account"));
}

TEST_F(AdminCommand, SetsAnAccountsTypeAndSupporterFlag) {
    AccountStore accounts(*database);
    ASSERT_TRUE(accounts.add({.id = accountIDOf("Ann"), .passwordHash = "hash"}, false));
    ASSERT_TRUE(run({"set-type", "Ann", "MODERATOR"}));
    // Sets the flag and then clears it, and the type given before must survive both.
    for (const bool isSupporter : {true, false}) {
        ASSERT_TRUE(run({"set-supporter", "Ann", isSupporter ? "yes" : "no"}));
        const PlayerObject object = *accounts.playerObject(accountIDOf("Ann"));
        EXPECT_EQ(object.isSmokejumperBacker, isSupporter);
        EXPECT_EQ(object.userType, UserType::MODERATOR);
    }
}

TEST_F(AdminCommand, SaysWhyItRefusesAndChangesNothing) {
    const QString file = writeGisFile(4, 4);
    ASSERT_TRUE(run({"put-map", file, "Long Lake", "Ann", "public"}));
    // "Long-Lake" clashes because its key, like that of Ann's "Long Lake", is `LongLake`. Ann has
    // no account here, so "KING" and "maybe" must be refused for their own sake before the account
    // is missed.
    const std::pair<QStringList, const char*> cases[] = {
        {{"put-map", file, " ?! ", "Bob", "public"}, "letter or digit"},
        {{"put-map", file, "New Map", "Bob", "public"}, "reserved"},
        {{"put-map", file, "Long-Lake", "Bob", "public"}, "clashes"},
        {{"put-map", file, "Other", "Bob", "secret"}, "state"},
        {{"put-map", file + "x", "Other", "Bob", "public"}, "Cannot read"},
        {{"put-map", write("hello"), "Other", "Bob", "public"}, "no GIS points"},
        {{"put-map", file, "Other"}, "Usage"},
        {{}, "Usage"},
        {{"--force"}, "force"},
        {{"set-type", "Nobody", "ADMIN"}, "no account"},
        {{"set-type", "Ann", "KING"}, "type is"},
        {{"set-supporter", "Ann", "maybe"}, "yes or no"},
        {{"--data-dir", folder.filePath("typo"), "set-type", "Ann", "ADMIN"}, "Run the server"},
    };
    for (const auto& [words, reason] : cases) {
        const auto result = run(words);
        // Stops the test on an unexpected success, since reading `error()` would then be
        // undefined.
        ASSERT_FALSE(result) << reason;
        EXPECT_THAT(result.error().text.toStdString(), testing::HasSubstr(reason));
    }
    EXPECT_TRUE(maps.findRange(MapIndex::ByPlayerMap, "Bob")->isEmpty());
    EXPECT_EQ(loadStoredMap(maps, "LongLake").first.mapVersion, 0);
}

} // namespace
} // namespace outland::test
