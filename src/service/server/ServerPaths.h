#pragma once

#include <QString>

namespace outland {

/// Where a stand-alone server keeps its data unless it is told otherwise.
QString defaultServerFolder();

/// Where a file that comes with the game lies, in the build tree as well as when installed.
QString bundledPath(const QString& fileName);

/// The database of original maps that comes with the game, built or installed; empty if it is missing.
QString bundledOriginalsPath();

} // namespace outland
