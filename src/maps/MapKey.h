#pragma once

#include "service/Protocol.h"

namespace outland {

/// What names a map in the database, on the device and in a room's data.
inline QString mapKey(const QString& displayName) {
    return lettersAndDigits(displayName);
}

} // namespace outland
