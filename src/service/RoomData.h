#pragma once

#include <QString>

#include <optional>

class QCborMap;

namespace outland {

/// What a room is created with, listed by and joined with.
struct RoomData {
    QString name;
    QString map;         ///< A map key, "NewMap" or "ArcGIS".
    double maxUnits = 0; ///< Each player's budget.
    int maxPlayers = 0;
    int terrainWidth = 0; ///< Cells.
    int terrainHeight = 0;
    std::optional<double> minVersion; ///< The version of the creator's game.

    bool operator==(const RoomData&) const = default;

    QCborMap toCbor() const;
    static RoomData fromCbor(const QCborMap& map);
};

/// One row of the room list.
struct RoomInfo {
    QString id;
    RoomData data;
    int onlineUsers = 0;
};

} // namespace outland
