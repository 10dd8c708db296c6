#pragma once

#include "service/server/Accounts.h"
#include "service/server/AddressGuard.h"
#include "service/server/MapLibrary.h"
#include "service/server/RoomDirectory.h"
#include "service/server/ServerRules.h"
#include "service/server/Session.h"
#include "service/server/ZombieSpawner.h"

#include <unordered_map>

namespace outland {

/// The game service without sockets, threads or an event loop: it acts when a link speaks or its clock advances.
class Server {
public:
    static constexpr std::size_t kMaxConnections = 4096;

    /// `mailer` may be null. Neither it nor `hasher` may complete a job once the server is gone. Without `lanes` the
    /// rooms relay on the server's own thread, on its own clock.
    Server(const ServerRules& rules, Database& database, Clock& clock, Executor& hasher, Mailer* mailer,
           const std::vector<RelayLane*>& lanes = {});

    void accept(std::unique_ptr<Link> link, const Peer& peer);

    /// How many connections have ended since the server started.
    std::size_t endedConnectionCount() const { return endedConnectionCount_; }

private:
    Timeline& realTime_;
    AddressGuard addresses_;
    Accounts accounts_;
    Mailbox ownAnchor_;
    RelayLane ownLane_;
    RoomDirectory rooms_;
    MapLibrary maps_;
    std::optional<ZombieSpawner> zombies_;
    std::unordered_map<Session*, std::unique_ptr<Session>> sessions_;
    std::size_t endedConnectionCount_ = 0;
};

} // namespace outland
