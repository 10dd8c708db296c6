#include "service/WebSocketLink.h"

#include "service/HandOff.h"
#include "service/Protocol.h"

#include <QSslSocket>
#include <QThread>
#include <QTimer>
#include <QWebSocket>

#include <sys/socket.h>

#include <algorithm>

namespace outland {
namespace {

// Small frames let the receiver see that a long message on a slow line is still coming.
constexpr quint64 kFrameBytes = 64 << 10;

/// Appends `message` as a server sends it: binary, unmasked, in frames of at most `kFrameBytes`.
void appendServerFrames(QByteArray& framed, const QByteArray& message) {
    constexpr char kFinal = '\x80', kBinary = '\x02';
    constexpr qsizetype kLongestHeader = 10;
    // Only the first of a turn: reserving for each would copy a newcomer's many messages over and over.
    if (framed.isEmpty())
        framed.reserve(message.size() + (message.size() / kFrameBytes + 1) * kLongestHeader);
    qsizetype offset = 0;
    do {
        const qsizetype length = std::min<qsizetype>(message.size() - offset, kFrameBytes);
        const bool isLast = offset + length == message.size();
        framed.append(static_cast<char>((isLast ? kFinal : 0) | (offset == 0 ? kBinary : 0)));
        if (length < 126) {
            framed.append(static_cast<char>(length));
        } else if (length <= 0xffff) {
            framed.append('\x7e').append(static_cast<char>(length >> 8)).append(static_cast<char>(length));
        } else {
            framed.append('\x7f');
            for (int shift = 56; shift >= 0; shift -= 8)
                framed.append(static_cast<char>(static_cast<quint64>(length) >> shift));
        }
        framed.append(message.constData() + offset, length);
        offset += length;
    } while (offset < message.size());
}

/// A message and its frames. A room gives the same message to each of its members in turn: framed once, its frames are
/// shared by every member whose turn holds nothing else. Holding the message keeps its address from being taken by
/// another. Kept only within a turn, so that a long message is not held after it has gone out.
struct LastFramed {
    QByteArray message;
    QByteArray framed;
};

thread_local LastFramed lastFramed;

const QByteArray& serverFramesOf(const QByteArray& message) {
    if (lastFramed.message.constData() != message.constData() || lastFramed.message.size() != message.size()) {
        lastFramed.framed = QByteArray();
        appendServerFrames(lastFramed.framed, message);
        lastFramed.message = message;
    }
    return lastFramed.framed;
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

WebSocketLink::WebSocketLink(QWebSocket* socket) : WebSocketLink(socket, nullptr, false) {}

WebSocketLink::WebSocketLink(QWebSocket* socket, QTcpSocket* carrier) : WebSocketLink(socket, carrier, true) {}

WebSocketLink::WebSocketLink(QWebSocket* socket, QTcpSocket* carrier, bool isServer)
    : socket_(socket), carrier_(carrier), isServer_(isServer) {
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
    // A relay's server sends each message to dozens of members; framing it here and writing the turn's frames at once
    // costs a fraction of what the WebSocket's own framing and writing costs for each message.
    if (isServer_ && carrier_) {
        const QByteArray& frames = serverFramesOf(bytes);
        if (framed_.isEmpty())
            framed_ = frames;
        else
            framed_.append(frames);
    } else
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
            lastFramed = {};
        });
    }
}

qint64 WebSocketLink::backlogBytes() const {
    return socketBacklog_ + outgoingBytes_;
}

void WebSocketLink::flushOutgoing() {
    if (!socket_)
        return;
    if (!outgoing_.isEmpty()) {
        for (const QByteArray& bytes : std::exchange(outgoing_, {}))
            socket_->sendBinaryMessage(bytes);
        socket_->flush();
    }
    if (!framed_.isEmpty())
        writeFramed();
    outgoingBytes_ = 0;
    // Under TLS the backlog piles up after encryption, where the WebSocket does not count it. Counted once a turn, and
    // not for each message, since it only grows by what is sent in between.
    const qint64 unwritten = carrier_ ? carrier_->bytesToWrite() : socket_->bytesToWrite();
    socketBacklog_ = unwritten + (tlsSocket_ ? tlsSocket_->encryptedBytesToWrite() : 0);
}

// With nothing of the socket's own waiting before them, the frames go straight to the system, which spares the socket
// its buffering and the write notifier that goes with it. What the system does not take, or a failure, is left to the
// socket, which then writes it in order and reports what went wrong.
void WebSocketLink::writeFramed() {
    const QByteArray framed = std::exchange(framed_, {});
    if (!carrier_)
        return;
    qsizetype written = 0;
    // Only while connected does the socket hold its descriptor: a closed one's number may already be another's.
    if (!tlsSocket_ && carrier_->bytesToWrite() == 0 && carrier_->state() == QAbstractSocket::ConnectedState) {
        const ssize_t sent =
            ::send(descriptor_, framed.constData(), static_cast<size_t>(framed.size()), MSG_DONTWAIT | MSG_NOSIGNAL);
        written = sent > 0 ? sent : 0;
    }
    if (written < framed.size()) {
        carrier_->write(framed.constData() + written, framed.size() - written);
        if (tlsSocket_)
            carrier_->flush();
    }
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
    // A client's WebSocket makes its TCP socket for itself, as its child.
    if (!isServer_)
        carrier_ = socket_->findChild<QTcpSocket*>();
    if (carrier_) {
        carrier_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        descriptor_ = static_cast<int>(carrier_->socketDescriptor());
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
