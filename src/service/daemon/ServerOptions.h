#pragma once

#include "service/server/NetworkServer.h"

namespace outland {

/// The settings that a command line asks for. Answers --help, and an unknown option, by exiting.
ServiceResult<ServerSettings> parseServerOptions(const QStringList& arguments);

} // namespace outland
