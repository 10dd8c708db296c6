#include "service/WebSocketLink.h"

#include "service/Protocol.h"

#include <QSslSocket>
#include <QWebSocket>

#include <algorithm>

namespace outland {
namespace {

// Small frames let the receiver see that a long message on a slow line is still coming.
constexpr quint64 kFrameBytes = 64 << 10;

/// Qt hides the TCP socket under a WebSocket: below the WebSocket in a client, below the listener in a server.
QTcpSocket* carrierOf(const QWebSocket& socket) {
    const auto candidates = socket.parent()->findChildren<QTcpSocket*>();
    const auto found = std::ranges::find_if(candidates, [&](const QTcpSocket* candidate) {
        return candidate->peerPort() == socket.peerPort() && candidate->localPort() == socket.localPort() &&
               candidate->peerAddress() == socket.peerAddress();
    });
    return found == candidates.end() ? nullptr : *found;
}

} // namespace

WebSocketLink::WebSocketLink(QWebSocket* socket) : socket_(socket) {
    socket->setMaxAllowedIncomingFrameSize(kMaxMessageBytes);
    socket->setMaxAllowedIncomingMessageSize(kMaxMessageBytes);
    socket->setOutgoingFrameSize(kFrameBytes);

    connect(socket, &QWebSocket::connected, this, &WebSocketLink::handleConnected);
    connect(socket, &QWebSocket::binaryMessageReceived, this, &Link::received);
    connect(socket, &QWebSocket::binaryFrameReceived, this, [this](const QByteArray&, bool isLastFrame) {
        if (!isLastFrame)
            emit receiving();
    });
    // Text has no place in the protocol: it counts as an unreadable message.
    connect(socket, &QWebSocket::textMessageReceived, this, [this] { emit received({}); });
    connect(socket, &QWebSocket::sslErrors, this, [this](const QList<QSslError>& errors) {
        reportClosed({ErrorCode::Insecure,
                      QStringLiteral("The server's certificate cannot be trusted: ") + errors.value(0).errorString()});
    });
    connect(socket, &QWebSocket::disconnected, this, [this] {
        reportClosed({ErrorCode::Unavailable, QStringLiteral("No connection to the server.")});
    });
    connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, [this] {
        reportClosed(
            {ErrorCode::Unavailable, QStringLiteral("No connection to the server: ") + socket_->errorString()});
    });

    if (socket->state() == QAbstractSocket::ConnectedState)
        handleConnected();
}

WebSocketLink::~WebSocketLink() {
    if (!socket_)
        return;
    socket_->disconnect(this);
    if (isOpen_) {
        socket_->flush();
        socket_->abort();
    }
    socket_->deleteLater();
}

void WebSocketLink::send(const QByteArray& bytes) {
    if (isOpen_ && socket_)
        socket_->sendBinaryMessage(bytes);
    else
        waiting_.append(bytes);
}

qint64 WebSocketLink::backlogBytes() const {
    // Under TLS the backlog piles up after encryption, where the WebSocket does not count it.
    return (socket_ ? socket_->bytesToWrite() : 0) + (tlsSocket_ ? tlsSocket_->encryptedBytesToWrite() : 0);
}

void WebSocketLink::handleConnected() {
    isOpen_ = true;
    if (QTcpSocket* carrier = carrierOf(*socket_)) {
        carrier->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        tlsSocket_ = qobject_cast<QSslSocket*>(carrier);
    }
    for (const QByteArray& bytes : std::exchange(waiting_, {}))
        send(bytes);
}

// Queued, because a socket can fail in the middle of a call that opens it or writes to it.
void WebSocketLink::reportClosed(const ServiceError& reason) {
    socket_->disconnect(this);
    QMetaObject::invokeMethod(
        this, [this, reason] { emit closed(reason); }, Qt::QueuedConnection);
}

} // namespace outland
