#pragma once

#include "service/UserType.h"

#include <QStringList>

#include <optional>

class QCborMap;

namespace outland {

/// A player's record on the service. A new account's and a guest's have no field at all.
struct PlayerObject {
    std::optional<UserType> userType;
    std::optional<QString> playername;
    std::optional<bool> isSmokejumperBacker;
    std::optional<QStringList> kickArray; ///< The rooms that the player was kicked from.
    std::optional<QString> lastKick;
    std::optional<int> kickCount;
    std::optional<QString> email;
    std::optional<bool> newsletter;
    std::optional<bool> showElevationLines;
    std::optional<bool> showImpassableTerrain;
    std::optional<QString> crashLast;
    std::optional<int> crashCount;

    bool operator==(const PlayerObject&) const = default;

    QCborMap toCbor() const;

    /// A field of the wrong type counts as absent.
    static PlayerObject fromCbor(const QCborMap& map);
};

} // namespace outland
