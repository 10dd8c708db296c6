/*
 * Declares the log category that the server's sources write to.
 */
#pragma once

#include <QLoggingCategory>

namespace outland {

Q_DECLARE_LOGGING_CATEGORY(serverLog)

} // namespace outland
