#pragma once

#include "service/Protocol.h"

namespace outland {

/// The map choices that stand for no stored map: one just generated, and one to be imported from GIS text.
inline const QString kNewMapKey = QStringLiteral("NewMap");
inline const QString kImportMapKey = QStringLiteral("ArcGIS");

/// What names a map in the database, on the device and in a room's data.
inline QString mapKey(const QString& displayName) {
    return lettersAndDigits(displayName);
}

} // namespace outland
