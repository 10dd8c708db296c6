#pragma once

#include <QString>

// Hashing and checking are slow by design: give them to an executor. Safe on any thread.

namespace outland {

/// The effort of one Argon2id hash. A hash records its own, so this can change at any time.
struct HashCost {
    unsigned passes = 2;
    std::size_t memoryBytes = 64 << 20;
};

/// Salted; empty if the memory was not to be had.
QByteArray hashPassword(const QString& password, HashCost cost);

bool matchesHash(const QString& password, const QByteArray& hash);

/// Unguessable, and easy to copy by eye.
QString randomPassword();

} // namespace outland
