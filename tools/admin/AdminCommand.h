#pragma once

#include "service/ServiceResult.h"

#include <QStringList>

namespace outland {

/// Carries out an operator's command line, the program's name first, and returns what to tell them.
ServiceResult<QString> runAdminCommand(const QStringList& arguments);

} // namespace outland
