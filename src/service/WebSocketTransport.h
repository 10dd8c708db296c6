#pragma once

#include "service/Transport.h"

#include <QUrl>

namespace outland {

bool isOnThisMachine(const QUrl& url);

/// The way to a server at a ws:// or wss:// address. A wss:// server must show a certificate that the system trusts.
class WebSocketTransport : public Transport {
public:
    explicit WebSocketTransport(QUrl url) : url_(std::move(url)) {}

    std::unique_ptr<Link> open() override;
    bool isConfidential() const override;

private:
    QUrl url_;
    QObject sockets_;
};

} // namespace outland
