/*
 * Opens WebSocket links to the server at `url_` and judges whether a password may travel there.
 */
#include "service/WebSocketTransport.h"

#include "service/WebSocketLink.h"

#include <QNetworkProxy>
#include <QWebSocket>

namespace outland {

std::unique_ptr<Link> WebSocketTransport::open() {
    auto* socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, &sockets_);
    auto link = std::make_unique<WebSocketLink>(socket);
    // A proxy would carry what is meant for this machine off it.
    if (isOnThisMachine(url_))
        socket->setProxy(QNetworkProxy::NoProxy);
    if (!trusted_.isEmpty()) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(trusted_);
        socket->setSslConfiguration(tls);
    }
    // Opened last: the link has connected its handlers by now, and proxy and certificates must be
    // set before connecting.
    socket->open(url_);
    return link;
}

bool WebSocketTransport::isConfidential() const {
    return url_.scheme() == QLatin1String("wss") || isOnThisMachine(url_);
}

bool isOnThisMachine(const QUrl& url) {
    return url.host() == QLatin1String("localhost") || QHostAddress(url.host()).isLoopback();
}

} // namespace outland
