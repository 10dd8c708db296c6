#include "service/server/TlsIdentity.h"

#include "platform/Files.h"

#include <QSslKey>

namespace outland {
namespace {

constexpr qint64 kMaxPemBytes = 1 << 20;

QByteArray readPem(const QString& path) {
    return readFile(path, kMaxPemBytes).value_or(QByteArray());
}

} // namespace

ServiceResult<QSslConfiguration> loadTlsIdentity(const QString& certificatePath, const QString& keyPath) {
    const auto chain = QSslCertificate::fromData(readPem(certificatePath));
    if (chain.isEmpty())
        return ServiceError{ErrorCode::Insecure, QStringLiteral("No certificate in \"%1\".").arg(certificatePath)};
    const QSslKey key(readPem(keyPath), chain.first().publicKey().algorithm());
    if (key.isNull())
        return ServiceError{ErrorCode::Insecure, QStringLiteral("No key for the certificate in \"%1\".").arg(keyPath)};

    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificateChain(chain);
    configuration.setPrivateKey(key);
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    return configuration;
}

} // namespace outland
