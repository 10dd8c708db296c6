#pragma once

#include "service/Transport.h"

#include <QByteArrayList>
#include <QPointer>

class QSslSocket;
class QWebSocket;

namespace outland {

/// A link over a WebSocket, on either side.
class WebSocketLink : public Link {
public:
    /// Takes over `socket`, which is connected or about to be opened. It needs a parent, on a server the listener:
    /// it is deleted from the event loop, and there may be none left.
    explicit WebSocketLink(QWebSocket* socket);
    ~WebSocketLink() override;

    void send(const QByteArray& bytes) override;
    qint64 backlogBytes() const override;

private:
    void handleConnected();
    void reportClosed(const ServiceError& reason);

    QPointer<QWebSocket> socket_;
    QPointer<QSslSocket> tlsSocket_;
    QByteArrayList waiting_;
    bool isOpen_ = false;
};

} // namespace outland
