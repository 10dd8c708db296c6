/*
 * Converts a player's record to and from a CBOR map. Both directions walk the same field list,
 * with a writer over a const object or a reader over a new, empty one.
 */
#include "service/PlayerObject.h"

#include "service/CborFields.h"

namespace outland {
namespace {

// The strings are the map's keys: renaming one makes the reader miss that field in maps written
// before. A new member must be added here to be carried at all.
void forEachField(auto& object, const auto& visit) {
    visit("userType", object.userType);
    visit("playername", object.playername);
    visit("isSmokejumperBacker", object.isSmokejumperBacker);
    visit("kickArray", object.kickArray);
    visit("lastKick", object.lastKick);
    visit("kickCount", object.kickCount);
    visit("email", object.email);
    visit("newsletter", object.newsletter);
    visit("showElevationLines", object.showElevationLines);
    visit("showImpassableTerrain", object.showImpassableTerrain);
    visit("crashLast", object.crashLast);
    visit("crashCount", object.crashCount);
}

} // namespace

QCborMap PlayerObject::toCbor() const {
    QCborMap map;
    forEachField(*this, cbor::Writer{map});
    return map;
}

PlayerObject PlayerObject::fromCbor(const QCborMap& map) {
    PlayerObject object;
    forEachField(object, cbor::Reader{map});
    return object;
}

} // namespace outland
