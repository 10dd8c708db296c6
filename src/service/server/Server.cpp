/*
 * Puts the parts of the service together and keeps one session for each connection. The sessions
 * share the server's address guard, accounts, maps and rooms by reference. A session stays in the
 * map until it signals its end, which gives its address back and destroys it.
 */
#include "service/server/Server.h"

#include "platform/Clock.h"

namespace outland {

// Members are built in the order of the header, not of this list, and `rooms_` and `maps_` rely on
// those before them. `sessions_` is declared after the services, so the sessions go first and
// never outlive what they refer to.
Server::Server(const ServerRules& rules, Database& database, Clock& clock, Executor& hasher, Mailer* mailer,
               const std::vector<RelayLane*>& lanes)
    : realTime_(clock.realTime()), addresses_(realTime_), accounts_(database, clock, hasher, rules.hashCost, mailer),
      ownLane_(ownAnchor_, realTime_), rooms_(lanes.empty() ? std::vector{&ownLane_} : lanes),
      maps_(database, rooms_, rules.privilegedPlayerName) {
    if (rules.zombieSeed)
        zombies_.emplace(rooms_, realTime_, *rules.zombieSeed);
}

void Server::accept(std::unique_ptr<Link> link, const Peer& peer) {
    // On return the link is destroyed with its pointer. The address guard is asked last, so a full
    // server does not ask it at all.
    if (sessions_.size() >= kMaxConnections || !addresses_.admitsConnection(peer.address))
        return;
    auto session = std::make_unique<Session>(std::move(link), peer,
                                             Session::Services{realTime_, addresses_, accounts_, maps_, rooms_});
    Session* key = session.get();
    // The address is copied into the handler.
    QObject::connect(key, &Session::ended, key, [this, key, address = peer.address] {
        addresses_.releaseConnection(address);
        ++endedConnectionCount_;
        // This comes last, because it destroys the very session whose signal is being handled.
        sessions_.erase(key);
    });
    sessions_.emplace(key, std::move(session));
}

} // namespace outland
