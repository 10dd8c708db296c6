#include "service/server/Server.h"

#include "platform/Clock.h"

namespace outland {

Server::Server(const ServerRules& rules, Database& database, Clock& clock, Executor& hasher, Mailer* mailer)
    : realTime_(clock.realTime()), accounts_(database, clock, hasher, rules.hashCost, mailer),
      maps_(database, rooms_, rules.privilegedPlayerName) {
    if (rules.zombieSeed)
        zombies_.emplace(rooms_, realTime_, *rules.zombieSeed);
}

void Server::accept(std::unique_ptr<Link> link, Peer peer) {
    if (sessions_.size() >= kMaxConnections)
        return;
    auto session = std::make_unique<Session>(std::move(link), std::move(peer),
                                             Session::Services{realTime_, accounts_, maps_, rooms_});
    Session* key = session.get();
    QObject::connect(key, &Session::ended, key, [this, key] { sessions_.erase(key); });
    sessions_.emplace(key, std::move(session));
}

} // namespace outland
