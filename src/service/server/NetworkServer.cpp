#include "service/server/NetworkServer.h"

#include "platform/Clock.h"
#include "service/WebSocketLink.h"
#include "service/server/Database.h"
#include "service/server/Server.h"
#include "service/server/TlsIdentity.h"

#include <QElapsedTimer>
#include <QNetworkProxy>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

namespace outland {
namespace {

constexpr int kTickMs = 20;

// After a stall, what the peers sent meanwhile must be read before their silence is judged.
constexpr double kLongestTickSeconds = 5;

// A whole lobby may knock at once after a restart.
constexpr int kMaxPendingConnections = 1024;

ServiceResult<std::unique_ptr<QWebSocketServer>> listen(const ServerSettings& settings) {
    const bool isSecure = !settings.certificatePath.isEmpty() || !settings.keyPath.isEmpty();
    auto listener = std::make_unique<QWebSocketServer>(QString(), isSecure ? QWebSocketServer::SecureMode
                                                                           : QWebSocketServer::NonSecureMode);
    if (isSecure) {
        const auto identity = loadTlsIdentity(settings.certificatePath, settings.keyPath);
        if (!identity)
            return identity.error();
        listener->setSslConfiguration(*identity);
    }
    listener->setProxy(QNetworkProxy::NoProxy);
    listener->setMaxPendingConnections(kMaxPendingConnections);
    if (listener->listen(settings.address, settings.port))
        return listener;
    return ServiceError{ErrorCode::Unavailable, QStringLiteral("Cannot listen on %1:%2: %3")
                                                    .arg(settings.address.toString())
                                                    .arg(settings.port)
                                                    .arg(listener->errorString())};
}

} // namespace

struct NetworkServer::Parts {
    Parts(const ServerSettings& settings, std::unique_ptr<Database> opened, std::unique_ptr<QWebSocketServer> listening)
        : database(std::move(opened)), listener(std::move(listening)), hasher(clock.realTime()),
          mailer(settings.mail ? std::make_unique<SmtpMailer>(*settings.mail, clock.realTime()) : nullptr),
          server(settings.rules, *database, clock, hasher, mailer.get()) {}

    std::unique_ptr<Database> database;
    std::unique_ptr<QWebSocketServer> listener;
    Clock clock;
    WorkerThread hasher;
    std::unique_ptr<SmtpMailer> mailer;
    Server server;
    QTimer ticker;
    QElapsedTimer sinceTick;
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
    QObject::connect(parts_->listener.get(), &QWebSocketServer::newConnection, &parts_->ticker,
                     [this] { acceptPending(); });
    parts_->ticker.callOnTimeout([this] {
        parts_->clock.advance(std::min(static_cast<double>(parts_->sinceTick.restart()) / 1000, kLongestTickSeconds));
    });
    parts_->sinceTick.start();
    parts_->ticker.start(kTickMs);
}

NetworkServer::~NetworkServer() = default;

QUrl NetworkServer::url() const {
    QUrl url = parts_->listener->serverUrl();
    // Qt names the loopback address here, which would pass a public server off as a private one.
    if (parts_->listener->serverAddress() == QHostAddress::Any)
        url.setHost(QStringLiteral("::"));
    return url;
}

void NetworkServer::acceptPending() {
    QWebSocketServer& listener = *parts_->listener;
    while (QWebSocket* socket = listener.nextPendingConnection()) {
        socket->setParent(&listener);
        const QHostAddress address = socket->peerAddress();
        const bool isConfidential = listener.secureMode() == QWebSocketServer::SecureMode || address.isLoopback();
        parts_->server.accept(std::make_unique<WebSocketLink>(socket), {accountableAddress(address), isConfidential});
    }
}

} // namespace outland
