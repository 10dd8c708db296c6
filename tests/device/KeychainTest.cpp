#include "platform/device/Keychain.h"

#include "support/Printers.h"

#include <QEventLoop>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace outland {
namespace {

#ifdef Q_OS_LINUX
TEST(KeychainTest, WithoutAKeychainNothingIsRememberedAndNothingHangs) {
    // Keychains are reached through the session bus, so this also keeps the test away from the real one.
    const QTemporaryDir home;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + home.filePath("no-bus").toUtf8());
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());

    Keychain keychain;
    keychain.remember("Bob", "secret");
    QEventLoop loop;
    keychain.recall("Bob", &loop, [&loop](const QString& password) {
        EXPECT_EQ(password, "");
        loop.quit();
    });
    loop.exec();
    EXPECT_TRUE(QDir(home.path()).isEmpty());
}
#endif

} // namespace
} // namespace outland
