/*
 * Converts a room's settings to and from a CBOR map through one field list shared by both
 * directions.
 */
#include "service/RoomData.h"

#include "service/CborFields.h"

namespace outland {
namespace {

// `auto&` binds to a const object for writing and a mutable one for reading. A member left out
// here is lost both ways.
void forEachField(auto& data, const auto& visit) {
    visit("name", data.name);
    visit("map", data.map);
    visit("maxUnits", data.maxUnits);
    visit("maxPlayers", data.maxPlayers);
    visit("terrainWidth", data.terrainWidth);
    visit("terrainHeight", data.terrainHeight);
    visit("minVersion", data.minVersion);
}

} // namespace

QCborMap RoomData::toCbor() const {
    QCborMap result;
    forEachField(*this, cbor::Writer{result});
    return result;
}

RoomData RoomData::fromCbor(const QCborMap& map) {
    RoomData data;
    forEachField(data, cbor::Reader{map});
    return data;
}

} // namespace outland
