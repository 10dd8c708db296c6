/*
 * Turns passwords into Argon2id strings, checks passwords against them and draws random ones, each
 * only once libsodium is initialised.
 */
#include "service/server/Passwords.h"

#include <sodium.h>

#include <string_view>

namespace outland {
namespace {

constexpr std::string_view kUnmistakableCharacters = "abcdefghjkmnpqrstuvwxyz23456789";
constexpr int kRandomPasswordLength = 16;

// The static runs sodium_init once even if threads race here; 1, for already initialised, counts
// as ready too.
bool isSodiumReady() {
    static const bool isReady = sodium_init() >= 0;
    return isReady;
}

} // namespace

QByteArray hashPassword(const QString& password, HashCost cost) {
    const QByteArray bytes = password.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    if (!isSodiumReady() || crypto_pwhash_str_alg(hash, bytes.constData(), bytes.size(), cost.passes, cost.memoryBytes,
                                                  crypto_pwhash_ALG_ARGON2ID13) != 0)
        return {};
    return hash;
}

bool matchesHash(const QString& password, const QByteArray& hash) {
    const QByteArray bytes = password.toUtf8();
    // The string carries its own salt and cost, so no HashCost is needed and hashes made with
    // another one still match.
    return isSodiumReady() && crypto_pwhash_str_verify(hash.constData(), bytes.constData(), bytes.size()) == 0;
}

QString randomPassword() {
    QString password;
    // 16 draws from 31 characters give about 79 bits. Without libsodium the loop never runs and
    // the result is empty.
    while (isSodiumReady() && password.size() < kRandomPasswordLength)
        password += QLatin1Char(kUnmistakableCharacters[randombytes_uniform(kUnmistakableCharacters.size())]);
    return password;
}

} // namespace outland
