#pragma once

#include "service/Transport.h"

#include <QByteArrayList>
#include <QPointer>

class QSslSocket;
class QTcpSocket;
class QWebSocket;

namespace outland {

/// A link over a WebSocket, on either side. What it is given in one turn of its thread's loop goes out in one write.
class WebSocketLink : public Link {
public:
    /// Takes over a client's `socket`, which is about to be opened. It needs a parent: it is deleted from the event
    /// loop, and there may be none left.
    explicit WebSocketLink(QWebSocket* socket);

    /// Takes over a server's connected `socket`, whose parent is the listener, and `carrier`, the TCP socket below it,
    /// if known.
    WebSocketLink(QWebSocket* socket, QTcpSocket* carrier);
    ~WebSocketLink() override;

    void send(const QByteArray& bytes) override;
    qint64 backlogBytes() const override;
    void moveTo(QObject& anchor) override;
    void settle(QObject& anchor) override;

private:
    WebSocketLink(QWebSocket* socket, QTcpSocket* carrier, bool isServer);

    void handleConnected();
    void flushOutgoing();
    void writeFramed();
    void reportClosed(const ServiceError& reason);

    QPointer<QWebSocket> socket_;
    QPointer<QTcpSocket> carrier_;
    QPointer<QSslSocket> tlsSocket_;
    QByteArrayList waiting_;  ///< Before the connection stands.
    QByteArrayList outgoing_; ///< Within a turn of the loop, for the WebSocket to frame.
    QByteArray framed_;       ///< Within a turn of the loop, framed here, on a server that found its carrier.
    qint64 outgoingBytes_ = 0;
    qint64 socketBacklog_ = 0; ///< As of the last turn in which something was sent.
    int descriptor_ = -1;      ///< The carrier's, while it is connected.
    bool isInOutbox_ = false;
    bool isOpen_ = false;
    bool isServer_;
};

} // namespace outland
