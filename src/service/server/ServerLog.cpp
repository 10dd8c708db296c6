/*
 * Defines the server's log category, with debug messages off by default.
 */
#include "service/server/ServerLog.h"

namespace outland {

Q_LOGGING_CATEGORY(serverLog, "outland.server", QtInfoMsg)

} // namespace outland
