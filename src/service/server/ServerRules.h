#pragma once

#include "service/server/Passwords.h"

#include <cstdint>
#include <optional>

namespace outland {

/// What an operator decides about a server's behaviour.
struct ServerRules {
    QString privilegedPlayerName;            ///< The account that sees every private map; empty for none.
    std::optional<std::uint64_t> zombieSeed; ///< With one, the rooms send zombies.
    HashCost hashCost;
};

} // namespace outland
