#pragma once

#include "platform/Web.h"

#include <memory>

class QNetworkAccessManager;

namespace outland {

/// The real web and the real file system.
class NetworkWeb : public Web {
public:
    NetworkWeb();
    ~NetworkWeb() override;

    void fetch(const QUrl& url, FetchLimits limits, QObject* context, Fetched fetched) override;

private:
    void download(const QUrl& url, FetchLimits limits, QObject* context, Fetched fetched);

    std::unique_ptr<QNetworkAccessManager> network_; ///< Made on first use: it loads the TLS library.
};

} // namespace outland
