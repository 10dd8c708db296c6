/*
 * Fetches from a throwaway local server and from local files, and checks that a result comes only
 * within the limits given. The fixture turns the asynchronous fetch into a blocking call, and an
 * empty optional stands for a refused or failed one. The last test covers which links may be
 * opened.
 */
#include "platform/Files.h"
#include "platform/NetworkWeb.h"
#include "support/FakeDesktop.h"

#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace outland {
namespace {

struct WebTest : testing::Test {
    std::optional<QByteArray> fetch(const QUrl& url, FetchLimits limits) {
        QEventLoop loop;
        std::optional<QByteArray> result;
        web.fetch(url, limits, &loop, [&](const FetchResult& fetched) {
            result = fetched.bytes;
            loop.quit();
        });
        // Also serves the local server's events, which run on this thread. The callback has to
        // come from within this loop, since a quit() before exec() is lost and the test would
        // hang.
        loop.exec();
        return result;
    }

    /// Fetches from a server that gives this answer and keeps the connection open.
    std::optional<QByteArray> fetchAnswer(const QByteArray& answer, FetchLimits limits) {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [&] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [&answer, socket] { socket->write(answer); });
        });
        return fetch(QStringLiteral("http://127.0.0.1:%1/news").arg(server.serverPort()), limits);
    }

    NetworkWeb web;
};

TEST_F(WebTest, DownloadsWithinTheLimits) {
    const QByteArray hello = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello";
    EXPECT_EQ(fetchAnswer(hello, {.maxBytes = 5, .maxSeconds = 60}), "hello");
    EXPECT_FALSE(fetchAnswer(hello, {.maxBytes = 4}));
    // With no length given and the connection kept open, only the limits can end this. The long
    // time limit leaves it to the 4 bytes.
    EXPECT_FALSE(fetchAnswer("HTTP/1.1 200 OK\r\n\r\nwithout end", {.maxBytes = 4, .maxSeconds = 1000}));
    // Four of the five promised bytes arrive, so the fetch waits for the last until its time is
    // up.
    EXPECT_FALSE(fetchAnswer(hello.chopped(1), {.maxSeconds = 0.05}));
    EXPECT_FALSE(fetchAnswer("HTTP/1.1 404 Not Found\r\nContent-Length: 2\r\n\r\nno", {}));
}

TEST_F(WebTest, ReadsOnlyRegularFilesWithinTheLimit) {
    const QTemporaryDir folder;
    const QUrl url = QUrl::fromLocalFile(folder.filePath("news.json"));
    EXPECT_FALSE(fetch(url, {}));
    ASSERT_FALSE(writeFileAtomically(url.toLocalFile(), "{}"));
    EXPECT_EQ(fetch(url, {.maxBytes = 2}), "{}");
    EXPECT_FALSE(fetch(url, {.maxBytes = 1}));
    // A device that reports no size yet never ends, so checking the size alone would not stop it.
    EXPECT_FALSE(fetch(QUrl("file:///dev/zero"), {}));
    EXPECT_FALSE(fetch(QUrl("data:,text"), {}));
}

TEST(LinksTest, OpensOnlyWebAddresses) {
    test::FakeLinks links;
    for (const char* link : {"file:///bin/sh", "javascript:alert(1)", "smb://host/x", "", "HTTPS://example.org/a"})
        links.open(QUrl(link));
    // QUrl lowercases the scheme, so the link in capitals counts as a web address and compares
    // equal to this one.
    EXPECT_EQ(links.opened, QList{QUrl("https://example.org/a")});
}

} // namespace
} // namespace outland
