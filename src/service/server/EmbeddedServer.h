#pragma once

#include "service/server/NetworkServer.h"

#include <future>

class QThread;

namespace outland {

/// A server inside another program, on a thread of its own so that neither holds the other up.
class EmbeddedServer {
public:
    /// Returns once the server listens or has failed to. The game's own needs only `dataFolder` and `originalsPath`.
    explicit EmbeddedServer(const ServerSettings& settings);
    ~EmbeddedServer();

    /// Where it listens, or why it does not.
    const ServiceResult<QUrl>& url() const { return url_; }

private:
    std::promise<ServiceResult<QUrl>> started_;
    std::unique_ptr<QThread> thread_;
    ServiceResult<QUrl> url_{QUrl()};
};

} // namespace outland
