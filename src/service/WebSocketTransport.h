#pragma once

#include "service/Transport.h"

#include <QSslCertificate>
#include <QUrl>

namespace outland {

bool isOnThisMachine(const QUrl& url);

/// The way to a server at a ws:// or wss:// address.
class WebSocketTransport : public Transport {
public:
    /// A wss:// server's certificate must go back to one of `trusted`, or without any to one that the system trusts.
    explicit WebSocketTransport(QUrl url, QList<QSslCertificate> trusted = {})
        : url_(std::move(url)), trusted_(std::move(trusted)) {}

    std::unique_ptr<Link> open() override;
    bool isConfidential() const override;

private:
    QUrl url_;
    QList<QSslCertificate> trusted_;
    QObject sockets_;
};

} // namespace outland
