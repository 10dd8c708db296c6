/*
 * Turns what a client sends as a room's settings into room data, or into nothing. Each small
 * reader looks up one key and returns an empty optional if the value is missing, of the wrong type
 * or out of range. `admit` collects the results and refuses the whole set as soon as one is empty,
 * so no value is clamped or replaced by a default.
 */
#include "service/server/RoomTerms.h"

#include "service/Protocol.h"
#include "service/server/RoomDirectory.h"

#include <QCborMap>

#include <cmath>

namespace outland {
namespace {

std::optional<QString> textOf(const QCborMap& map, const char* key) {
    const QCborValue value = map.value(QLatin1String(key));
    if (!value.isString() || value.toString().size() > RoomDirectory::kMaxTextLength)
        return std::nullopt;
    return value.toString();
}

// NaN and the infinities are refused too: NaN would pass both range comparisons, since each is
// false for it.
std::optional<double> numberOf(const QCborMap& map, const char* key, double lowest, double highest) {
    const QCborValue value = map.value(QLatin1String(key));
    if (!value.isInteger() && !value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (!std::isfinite(number) || number < lowest || number > highest)
        return std::nullopt;
    return number;
}

// 8 and 8.0 both give 8, while 8.5 is refused. The range check comes first, so the cast to int
// cannot overflow.
std::optional<int> wholeOf(const QCborMap& map, const char* key, int lowest, int highest) {
    const std::optional<double> number = numberOf(map, key, lowest, highest);
    if (!number || std::trunc(*number) != *number)
        return std::nullopt;
    return static_cast<int>(*number);
}

} // namespace

std::optional<RoomData> RoomTerms::admit(const QCborValue& raw) {
    const QCborMap map = raw.toMap();
    const auto name = textOf(map, "name");
    const auto mapKey = textOf(map, "map");
    const auto maxUnits = wholeOf(map, "maxUnits", kMinBudget, kMaxBudget);
    const auto maxPlayers = wholeOf(map, "maxPlayers", 1, kMaxRoomPlayers);
    const auto width = wholeOf(map, "terrainWidth", 0, kMaxCellsPerSide);
    const auto height = wholeOf(map, "terrainHeight", 0, kMaxCellsPerSide);
    const auto minVersion = numberOf(map, "minVersion", 0, kMaxVersion);
    // A side may be 4096 cells, but not both: 2048 by 2048 makes 4194304, just the most a map may
    // have.
    if (!raw.isMap() || !name || !mapKey || mapKey->isEmpty() || !maxUnits || !maxPlayers || !width || !height ||
        !minVersion || static_cast<qint64>(*width) * *height > kMaxCellsPerMap)
        return std::nullopt;
    return RoomData{*name, *mapKey, static_cast<double>(*maxUnits), *maxPlayers, *width, *height, *minVersion};
}

} // namespace outland
