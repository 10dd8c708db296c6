#pragma once

#include "service/ServiceResult.h"

#include <QSslConfiguration>

namespace outland {

/// A server's TLS settings from a PEM certificate chain and its unencrypted RSA or elliptic-curve key.
ServiceResult<QSslConfiguration> loadTlsIdentity(const QString& certificatePath, const QString& keyPath);

} // namespace outland
