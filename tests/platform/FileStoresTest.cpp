/*
 * Checks on a real temporary folder that each named store gets its own file, and that neither
 * damage nor a kill during a write loses the earlier content.
 */
#include "platform/FileStores.h"

#include "platform/Files.h"

#include <QDirIterator>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

namespace outland {
namespace {

struct FileStoresTest : testing::Test {
    QStringList files() const {
        QStringList paths;
        // Hidden files are listed too, so a temporary file left behind would show up in the count.
        for (QDirIterator each(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); each.hasNext();)
            paths << each.next();
        return paths;
    }

    QTemporaryDir home;
    // The stores get a subfolder, so a name that climbs out of it by one level still lands where
    // files() looks.
    FileStores stores{home.filePath("data")};
    const QCborMap content{{"key", "value"}};
};

TEST_F(FileStoresTest, EveryNameHasAStoreOfItsOwnInsideTheFolder) {
    const QString longName(500, u'ü');
    // These names would collide under simpler schemes: a/b with a%2Fb if only slashes were
    // escaped, and the two long ones, which differ in their last letter, if names were cut to
    // length.
    const QStringList names{"", ".", "..", "../../escape", "/etc/x", "a/b", "a%2Fb", longName, longName + u'x'};
    for (const QString& name : names)
        ASSERT_TRUE(stores.flush(StoreSpace::MapCache, name, {{"name", name}}));

    for (const QString& name : names) {
        // A new FileStores has to read from the disk and not from anything the first one
        // remembers.
        EXPECT_EQ(FileStores(home.filePath("data")).load(StoreSpace::MapCache, name), QCborMap({{"name", name}}));
        EXPECT_TRUE(stores.load(StoreSpace::Application, name).isEmpty());
    }
    ASSERT_EQ(files().size(), names.size());
    for (const QString& path : files())
        EXPECT_EQ(QFileInfo(path).path(), home.filePath("data/map-cache"));
}

TEST_F(FileStoresTest, AnUnreadableStoreIsSetAside) {
    stores.flush(StoreSpace::Application, "settings", content);
    const QString path = files().front();
    const QByteArray damaged = readFile(path, 100)->chopped(2);
    // The call returns an error, so false means that the damaged file was written.
    ASSERT_FALSE(writeFileAtomically(path, damaged));

    // Loading moves the damaged file aside, which keeps the next flush from overwriting it.
    EXPECT_TRUE(stores.load(StoreSpace::Application, "settings").isEmpty());
    stores.flush(StoreSpace::Application, "settings", content);
    EXPECT_EQ(stores.load(StoreSpace::Application, "settings"), content);
    EXPECT_EQ(readFile(path + ".unreadable", 100), damaged);
}

TEST_F(FileStoresTest, AKillInMidWriteLeavesTheOldContent) {
    stores.flush(StoreSpace::Application, "settings", content);
    const auto dieWhileWriting = [this] {
        const rlimit smallFiles{4096, 4096};
        // A write past 4096 bytes raises SIGXFSZ, and the handler turns that into a kill, so the
        // process dies partway through the 100,000 bytes with no chance to clean up.
        setrlimit(RLIMIT_FSIZE, &smallFiles);
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        stores.flush(StoreSpace::Application, "settings", {{"key", QByteArray(100'000, 'x')}});
    };
    // The statement runs in a child process, so the file limit and the handler do not touch the
    // test itself.
    EXPECT_EXIT(dieWhileWriting(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(stores.load(StoreSpace::Application, "settings"), content);
}

} // namespace
} // namespace outland
