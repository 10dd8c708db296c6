/*
 * Builds the TLS configuration that a server shows its clients from two PEM files. The certificate
 * is read first, because its public key tells which algorithm to read the private key with;
 * OpenSSL then checks the two against each other. A failure at either stage returns an Insecure
 * error that names the file.
 */
#include "service/server/TlsIdentity.h"

#include "platform/Files.h"

#include <QSslKey>

#include <openssl/x509.h>

namespace outland {
namespace {

constexpr qint64 kMaxPemBytes = 1 << 20;

// A read that fails gives an empty array, so it ends in the same error as a file without PEM in
// it.
QByteArray readPem(const QString& path) {
    return readFile(path, kMaxPemBytes).value_or(QByteArray());
}

template <typename T, typename Parse>
std::unique_ptr<T, void (*)(T*)> parsed(const QByteArray& der, Parse parse, void (*release)(T*)) {
    // The d2i functions move this pointer past what they read, and return null on failure, for
    // which unique_ptr never calls release.
    const auto* bytes = reinterpret_cast<const unsigned char*>(der.constData());
    return {parse(nullptr, &bytes, der.size()), release};
}

// Qt finds this out only in each handshake, and then hangs up without telling anybody.
bool belongTogether(const QSslCertificate& certificate, const QSslKey& key) {
    const auto publicHalf = parsed(certificate.toDer(), d2i_X509, X509_free);
    const auto privateHalf = parsed(key.toDer(), d2i_AutoPrivateKey, EVP_PKEY_free);
    return publicHalf && privateHalf && X509_check_private_key(publicHalf.get(), privateHalf.get()) == 1;
}

} // namespace

ServiceResult<QSslConfiguration> loadTlsIdentity(const QString& certificatePath, const QString& keyPath) {
    const auto chain = QSslCertificate::fromData(readPem(certificatePath));
    if (chain.isEmpty())
        return ServiceError{ErrorCode::Insecure, QStringLiteral("No certificate in \"%1\".").arg(certificatePath)};
    const QSslKey key(readPem(keyPath), chain.first().publicKey().algorithm());
    if (key.isNull() || !belongTogether(chain.first(), key))
        return ServiceError{ErrorCode::Insecure,
                            QStringLiteral("No unencrypted key in \"%1\" fits the certificate.").arg(keyPath)};

    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificateChain(chain);
    configuration.setPrivateKey(key);
    // As a server, it asks clients for no certificate of their own.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    return configuration;
}

} // namespace outland
