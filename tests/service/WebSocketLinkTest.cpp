#include "service/WebSocketLink.h"

#include "service/Protocol.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <gmock/gmock.h>

namespace outland::test {
namespace {

bool waitUntil(const std::function<bool()>& isMet) {
    for (const QDeadlineTimer deadline(30'000); !isMet() && !deadline.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    return isMet();
}

/// A server's end of one WebSocket, accepted the way the game's server accepts them, and a client's end that reads
/// only when told to.
struct Pair {
    Pair() {
        auto* acceptor = new QTcpServer(&upgrader);
        QObject::connect(acceptor, &QTcpServer::pendingConnectionAvailable, [this, acceptor] {
            while (QTcpSocket* socket = acceptor->nextPendingConnection())
                upgrader.handleConnection(socket);
        });
        QObject::connect(&upgrader, &QWebSocketServer::newConnection, [this] {
            QWebSocket* socket = upgrader.nextPendingConnection();
            socket->setParent(&upgrader);
            server = std::make_unique<WebSocketLink>(socket, upgrader.findChild<QTcpSocket*>());
        });
        QObject::connect(&client, &QWebSocket::binaryMessageReceived,
                         [this](const QByteArray& message) { received.push_back(message); });
        QObject::connect(&client, &QWebSocket::binaryFrameReceived, [this] { ++frameCount; });
        EXPECT_TRUE(acceptor->listen(QHostAddress::LocalHost));
        client.open(QUrl(QString("ws://127.0.0.1:%1").arg(acceptor->serverPort())));
        EXPECT_TRUE(waitUntil([this] { return server && client.state() == QAbstractSocket::ConnectedState; }));
    }

    QWebSocketServer upgrader{QString(), QWebSocketServer::NonSecureMode};
    std::unique_ptr<WebSocketLink> server;
    QWebSocket client;
    std::vector<QByteArray> received;
    int frameCount = 0;
};

QByteArray message(qsizetype size, char fill) {
    QByteArray bytes(size, fill);
    bytes[0] = '<';
    bytes[size - 1] = '>';
    return bytes;
}

// Each length that a frame's header tells in another way, and those next to them, in one turn and in turns of their
// own, with a message too long for the system to take at once in between: all arrive whole and in order.
TEST(WebSocketLinkTest, AServersMessagesArriveWholeAndInOrderWhateverTheirLength) {
    Pair pair;
    const qsizetype lengths[] = {1, 125, 126, 127, 65535, 65536, 65537, 3 * 65536 + 5};
    std::vector<QByteArray> sent;
    const auto send = [&](const QByteArray& bytes) {
        pair.server->send(bytes);
        sent.push_back(bytes);
    };
    for (const qsizetype length : lengths)
        send(message(length, 'a'));
    send(message(kMaxMessageBytes, 'b'));
    for (const qsizetype length : lengths) {
        send(message(length, 'c'));
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(waitUntil([&] { return pair.received.size() == sent.size(); }));
    int frameCount = 0;
    for (std::size_t index = 0; index < sent.size(); ++index) {
        EXPECT_TRUE(pair.received[index] == sent[index]) << index;
        frameCount += static_cast<int>((sent[index].size() + 65535) / 65536);
    }
    // Long messages come in frames of 64 KiB, so that a receiver on a slow line sees them coming.
    EXPECT_EQ(pair.frameCount, frameCount);
}

} // namespace
} // namespace outland::test
