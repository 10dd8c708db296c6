#include "service/WebSocketLink.h"

#include "service/HandOff.h"
#include "service/Protocol.h"

#include <QSslSocket>
#include <QThread>
#include <QTimer>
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

/// The links of one thread that were given messages in the present turn of its loop. They send them all at the start
/// of the next turn, one write to each socket: a write of its own for each message, and the write notifier that goes
/// with it, took more of a relay's time than the system's own writing.
struct Outbox {
    std::vector<WebSocketLink*> links;
    bool isScheduled = false;
};

thread_local Outbox outbox;

} // namespace

WebSocketLink::WebSocketLink(QWebSocket* socket) : socket_(socket) {
    socket->setMaxAllowedIncomingFrameSize(kMaxMessageBytes);
    socket->setMaxAllowedIncomingMessageSize(kMaxMessageBytes);
    socket->setOutgoingFrameSize(kFrameBytes);

    connect(socket, &QWebSocket::connected, this, &WebSocketLink::handleConnected);
    connect(socket, &QWebSocket::binaryMessageReceived, this, &Link::received);
    connect(socket, &QWebSocket::binaryFrameReceived, this, [this](const QByteArray&, bool isLastFrame) {
        markHandOff();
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
    if (isInOutbox_)
        std::erase(outbox.links, this);
    if (!socket_)
        return;
    socket_->disconnect(this);
    if (isOpen_) {
        flushOutgoing();
        socket_->abort();
    }
    socket_->deleteLater();
}

void WebSocketLink::send(const QByteArray& bytes) {
    if (!isOpen_ || !socket_) {
        waiting_.append(bytes);
        return;
    }
    outgoing_.append(bytes);
    outgoingBytes_ += bytes.size();
    if (std::exchange(isInOutbox_, true))
        return;
    outbox.links.push_back(this);
    if (!std::exchange(outbox.isScheduled, true)) {
        QTimer::singleShot(0, [] {
            markHandOff();
            outbox.isScheduled = false;
            for (WebSocketLink* link : std::exchange(outbox.links, {})) {
                link->isInOutbox_ = false;
                link->flushOutgoing();
            }
        });
    }
}

qint64 WebSocketLink::backlogBytes() const {
    return socketBacklog_ + outgoingBytes_;
}

void WebSocketLink::flushOutgoing() {
    if (!socket_)
        return;
    for (const QByteArray& bytes : std::exchange(outgoing_, {}))
        socket_->sendBinaryMessage(bytes);
    outgoingBytes_ = 0;
    socket_->flush();
    // Under TLS the backlog piles up after encryption, where the WebSocket does not count it. Counted once a turn, and
    // not for each message, since it only grows by what is sent in between.
    socketBacklog_ = socket_->bytesToWrite() + (tlsSocket_ ? tlsSocket_->encryptedBytesToWrite() : 0);
}

void WebSocketLink::moveTo(QObject& anchor) {
    if (std::exchange(isInOutbox_, false))
        std::erase(outbox.links, this);
    flushOutgoing();
    QThread* thread = anchor.thread();
    // On a server the carrier lives apart from its WebSocket, which takes it along when it goes.
    for (QObject* part : {static_cast<QObject*>(socket_), static_cast<QObject*>(carrier_)}) {
        if (part && part->parent() != socket_) {
            part->setParent(nullptr);
            part->moveToThread(thread);
        }
    }
    markHandOff();
    moveToThread(thread);
}

void WebSocketLink::settle(QObject& anchor) {
    for (QObject* part : {static_cast<QObject*>(socket_), static_cast<QObject*>(carrier_)}) {
        if (part && !part->parent())
            part->setParent(&anchor);
    }
}

void WebSocketLink::handleConnected() {
    isOpen_ = true;
    carrier_ = carrierOf(*socket_);
    if (carrier_) {
        carrier_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        tlsSocket_ = qobject_cast<QSslSocket*>(carrier_);
    }
    for (const QByteArray& bytes : std::exchange(waiting_, {}))
        send(bytes);
}

// Queued, because a socket can fail in the middle of a call that opens it or writes to it.
void WebSocketLink::reportClosed(const ServiceError& reason) {
    markHandOff();
    socket_->disconnect(this);
    QMetaObject::invokeMethod(
        this,
        [this, reason] {
            markHandOff();
            emit closed(reason);
        },
        Qt::QueuedConnection);
}

} // namespace outland
