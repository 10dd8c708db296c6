#include "service/server/EmbeddedServer.h"

#include <QEventLoop>
#include <QThread>

#include <future>

namespace outland {

EmbeddedServer::EmbeddedServer(const ServerSettings& settings) {
    std::promise<ServiceResult<QUrl>> started;
    auto outcome = started.get_future();
    thread_.reset(QThread::create([settings, started = std::move(started)]() mutable {
        QEventLoop loop;
        const auto server = NetworkServer::start(settings);
        if (!server)
            return started.set_value(server.error());
        started.set_value((*server)->url());
        loop.exec();
    }));
    thread_->setObjectName(QStringLiteral("server"));
    thread_->start();
    url_ = outcome.get();
}

EmbeddedServer::~EmbeddedServer() {
    thread_->quit();
    thread_->wait();
}

} // namespace outland
