#pragma once

#include <QByteArrayView>

namespace outland {

/// The preset dictionary of every game-data record's zlib stream: typical records, as the game writes them. A record
/// of a second and a few cells is mostly field names, which its stream then names by where they stand in here.
/// Changing a byte of it is changing the protocol.
QByteArrayView gameDataDictionary();

} // namespace outland
