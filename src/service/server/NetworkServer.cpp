#include "service/server/NetworkServer.h"

#include "platform/Clock.h"
#include "platform/WallClockTicker.h"
#include "service/WebSocketLink.h"
#include "service/server/Database.h"
#include "service/server/HeapTrimmer.h"
#include "service/server/RelayThreads.h"
#include "service/server/Server.h"
#include "service/server/TlsIdentity.h"

#include <QNetworkProxy>
#include <QSslServer>
#include <QWebSocket>
#include <QWebSocketServer>

namespace outland {
namespace {

constexpr std::chrono::milliseconds kTick{20};

// After a stall, what the peers sent meanwhile must be read before their silence is judged.
constexpr double kLongestTickSeconds = 5;

// A whole lobby may knock at once after a restart, and the kernel drops what its queue cannot hold.
constexpr int kListenBacklog = 4096;

/// Takes the TCP connections and hands them to `upgrader` for the WebSocket handshake, after the TLS handshake where
/// there is a certificate. Qt's own WebSocket server listens with a backlog of 50, which a lobby knocking at once
/// overflows thousands of times.
struct Listener {
    using Peer = std::pair<QString, quint16>;

    struct Handshake {
        QTcpSocket* socket;
        QMetaObject::Connection forget;
    };

    static Peer peerOf(const QAbstractSocket& socket) { return {socket.peerAddress().toString(), socket.peerPort()}; }
    static Peer peerOf(const QWebSocket& socket) { return {socket.peerAddress().toString(), socket.peerPort()}; }

    /// The TCP socket below a WebSocket that has come through its handshake, which the WebSocket does not tell.
    QTcpSocket* takeCarrier(const QWebSocket& socket) {
        const auto found = handshakes.find(peerOf(socket));
        if (found == handshakes.end())
            return nullptr;
        QObject::disconnect(found->second.forget);
        QTcpSocket* carrier = found->second.socket;
        handshakes.erase(found);
        return carrier;
    }

    QWebSocketServer upgrader{QString(), QWebSocketServer::NonSecureMode};
    QTcpServer* acceptor = nullptr; ///< A child of `upgrader`.
    bool isSecure = false;
    /// By their peers. A lobby knocking at once makes thousands, and looking for each among them all took minutes.
    std::map<Peer, Handshake> handshakes;
};

ServiceResult<std::unique_ptr<Listener>> listen(const ServerSettings& settings) {
    auto listener = std::make_unique<Listener>();
    listener->isSecure = !settings.certificatePath.isEmpty() || !settings.keyPath.isEmpty();
    if (listener->isSecure) {
        const auto identity = loadTlsIdentity(settings.certificatePath, settings.keyPath);
        if (!identity)
            return identity.error();
        auto* secure = new QSslServer(&listener->upgrader);
        secure->setSslConfiguration(*identity);
        listener->acceptor = secure;
    } else {
        listener->acceptor = new QTcpServer(&listener->upgrader);
    }
    QTcpServer& acceptor = *listener->acceptor;
    acceptor.setProxy(QNetworkProxy::NoProxy);
    acceptor.setListenBacklogSize(kListenBacklog);
    acceptor.setMaxPendingConnections(kListenBacklog);
    listener->upgrader.setMaxPendingConnections(kListenBacklog);
    QObject::connect(&acceptor, &QTcpServer::pendingConnectionAvailable, &acceptor, [&acceptor, &listener = *listener] {
        while (QTcpSocket* socket = acceptor.nextPendingConnection()) {
            // A handshake that fails deletes its socket.
            const Listener::Peer peer = Listener::peerOf(*socket);
            auto forget = QObject::connect(socket, &QObject::destroyed, &acceptor, [&listener, peer, socket] {
                const auto found = listener.handshakes.find(peer);
                if (found != listener.handshakes.end() && found->second.socket == socket)
                    listener.handshakes.erase(found);
            });
            listener.handshakes[peer] = {socket, forget};
            listener.upgrader.handleConnection(socket);
        }
    });
    if (acceptor.listen(settings.address, settings.port))
        return listener;
    return ServiceError{ErrorCode::Unavailable, QStringLiteral("Cannot listen on %1:%2: %3")
                                                    .arg(settings.address.toString())
                                                    .arg(settings.port)
                                                    .arg(acceptor.errorString())};
}

} // namespace

struct NetworkServer::Parts {
    Parts(const ServerSettings& settings, std::unique_ptr<Database> opened, std::unique_ptr<Listener> listening)
        : database(std::move(opened)), listener(std::move(listening)), hasher(clock.realTime()),
          mailer(settings.mail ? std::make_unique<SmtpMailer>(*settings.mail, clock.realTime()) : nullptr),
          relays(settings.relayThreads, started),
          server(settings.rules, *database, clock, hasher, mailer.get(), relays.lanes()) {
        if (settings.givesBackMemory)
            trimmer.emplace(clock.realTime(), [this] { return server.endedConnectionCount(); });
    }

    std::unique_ptr<Database> database;
    std::unique_ptr<Listener> listener;
    Clock clock;
    WorkerThread hasher;
    std::unique_ptr<SmtpMailer> mailer;
    const std::chrono::nanoseconds started = WallClockTicker::steadyNow();
    RelayThreads relays;
    Server server;
    std::optional<HeapTrimmer> trimmer;
    WallClockTicker ticker{[this](double seconds) { clock.advance(seconds); }, kTick, kLongestTickSeconds, started};
};

ServiceResult<std::unique_ptr<NetworkServer>> NetworkServer::start(const ServerSettings& settings) {
    auto database = Database::open(Database::pathIn(settings.dataFolder));
    if (!database)
        return database.error();
    if (!settings.originalsPath.isEmpty()) {
        if (const auto seeded = MapStore(**database).seedFrom(settings.originalsPath); !seeded)
            return seeded.error();
    }
    auto listener = listen(settings);
    if (!listener)
        return listener.error();
    return std::unique_ptr<NetworkServer>(
        new NetworkServer(std::make_unique<Parts>(settings, std::move(*database), std::move(*listener))));
}

NetworkServer::NetworkServer(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {
    QObject::connect(&parts_->listener->upgrader, &QWebSocketServer::newConnection, &parts_->listener->upgrader,
                     [this] { acceptPending(); });
}

NetworkServer::~NetworkServer() = default;

QUrl NetworkServer::url() const {
    const QTcpServer& acceptor = *parts_->listener->acceptor;
    QUrl url;
    url.setScheme(parts_->listener->isSecure ? QStringLiteral("wss") : QStringLiteral("ws"));
    // The wildcard address stays itself: naming the loopback address would pass a public server off as a private one.
    url.setHost(acceptor.serverAddress() == QHostAddress::Any ? QStringLiteral("::")
                                                              : acceptor.serverAddress().toString());
    url.setPort(acceptor.serverPort());
    return url;
}

void NetworkServer::acceptPending() {
    QWebSocketServer& upgrader = parts_->listener->upgrader;
    while (QWebSocket* socket = upgrader.nextPendingConnection()) {
        socket->setParent(&upgrader);
        const QHostAddress address = socket->peerAddress();
        const bool isConfidential = parts_->listener->isSecure || address.isLoopback();
        parts_->server.accept(std::make_unique<WebSocketLink>(socket, parts_->listener->takeCarrier(*socket)),
                              {accountableAddress(address), isConfidential});
    }
}

} // namespace outland
