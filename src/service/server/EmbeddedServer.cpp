/*
 * Runs a network server on its own thread; the constructor blocks until a promise brings the
 * address or the error, and the destructor ends the loop and waits for the thread.
 */
#include "service/server/EmbeddedServer.h"

#include <QEventLoop>
#include <QThread>

namespace outland {

EmbeddedServer::EmbeddedServer(const ServerSettings& settings) {
    auto outcome = started_.get_future();
    thread_.reset(QThread::create([this, settings] {
        QEventLoop loop;
        const auto server = NetworkServer::start(settings);
        if (!server)
            return started_.set_value(server.error());
        started_.set_value((*server)->url());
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
