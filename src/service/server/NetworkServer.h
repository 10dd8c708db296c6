#pragma once

#include "service/ServiceResult.h"
#include "service/server/ServerRules.h"
#include "service/server/SmtpMailer.h"

#include <QHostAddress>

#include <memory>

namespace outland {

/// What the operator decides about a server before it starts.
struct ServerSettings {
    QString dataFolder;
    QString originalsPath; ///< A database whose maps a new one begins with; empty for none.
    QHostAddress address = QHostAddress::LocalHost;
    quint16 port = 0;        ///< 0 for any free one.
    QString certificatePath; ///< A PEM chain. With it and its key the server speaks wss:// only.
    QString keyPath;
    std::optional<MailSettings> mail;
    ServerRules rules;
    int relayThreads = 1; ///< The event loops that relay the rooms, beside the one for all else.
    /// Whether the heap's free memory goes back to the system after connections end. It is the whole process's heap,
    /// so only for a server that is a process of its own.
    bool givesBackMemory = false;
};

/// The game service on a WebSocket port, in real time, driven by the event loop of the thread that started it.
class NetworkServer {
public:
    static ServiceResult<std::unique_ptr<NetworkServer>> start(const ServerSettings& settings);

    ~NetworkServer();

    QUrl url() const;

private:
    struct Parts;

    explicit NetworkServer(std::unique_ptr<Parts> parts);

    void acceptPending();

    std::unique_ptr<Parts> parts_;
};

} // namespace outland
