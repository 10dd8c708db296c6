/*
 * Maps each account operation to SQL on the shared database and the outcome to a result. A
 * statement that fails becomes a storage error, while a query that finds no row is a normal
 * outcome which each method reads in its own way. The player object lies as a CBOR blob in the
 * account's row, and the operator's setters and the player's saves change it through the same
 * transaction.
 */
#include "service/server/AccountStore.h"

#include "platform/Cbor.h"
#include "service/server/Database.h"
#include "service/server/Identity.h"

#include <QCborMap>

namespace outland {

ServiceResult<> AccountStore::add(const Account& account, bool wantsNewsletter) {
    // A clash of id or email is ignored rather than failed, so RETURNING yields no row and a
    // duplicate can be told from a broken database. An empty email is stored as NULL, because a
    // UNIQUE column takes many NULLs but just one empty string.
    const auto added = database_.run("INSERT OR IGNORE INTO accounts (id, passwordHash, email, newsletter) VALUES (?, "
                                     "?, NULLIF(?, ''), ?) RETURNING id",
                                     {account.id, account.passwordHash, account.email, wantsNewsletter});
    if (!added)
        return storageError();
    if (added->isEmpty())
        return ServiceError{ErrorCode::TakenOrInvalid, QStringLiteral("That username or email is already taken.")};
    return Done{};
}

ServiceResult<std::optional<Account>> AccountStore::find(const QString& nameOrEmail) {
    const bool isEmail = nameOrEmail.contains(u'@');
    // The key that does not apply is bound as NULL. In SQL a comparison with NULL is not true,
    // even against a NULL email, so accounts without an address are not found by accident.
    const auto rows = database_.run(
        "SELECT id, passwordHash, email, recoveryHash, recoveryExpiry FROM accounts WHERE id = ? OR email = ?",
        {isEmail ? QVariant() : accountIDOf(nameOrEmail), isEmail ? nameOrEmail.trimmed() : QVariant()});
    if (!rows)
        return storageError();
    if (rows->isEmpty())
        return std::optional<Account>();
    const QVariantList& row = rows->first();
    // Without a recovery both columns are NULL and read as an empty hash and the start of 1970,
    // which is long expired.
    return std::optional(Account{row[0].toString(), row[1].toByteArray(), row[2].toString(), row[3].toByteArray(),
                                 QDateTime::fromSecsSinceEpoch(row[4].toLongLong())});
}

ServiceResult<> AccountStore::setRecovery(const QString& accountID, const QByteArray& hash, const QDateTime& expiry) {
    return write("UPDATE accounts SET recoveryHash = ?, recoveryExpiry = ? WHERE id = ?",
                 {hash, expiry.toSecsSinceEpoch(), accountID});
}

ServiceResult<> AccountStore::setPassword(const QString& accountID, const QByteArray& hash) {
    return write("UPDATE accounts SET passwordHash = ?, recoveryHash = NULL, recoveryExpiry = NULL WHERE id = ?",
                 {hash, accountID});
}

ServiceResult<PlayerObject> AccountStore::playerObject(const QString& accountID) {
    const auto rows = database_.run("SELECT playerObject FROM accounts WHERE id = ?", {accountID});
    if (!rows)
        return storageError();
    if (rows->isEmpty())
        return badRequest(QStringLiteral("There is no account \"%1\".").arg(accountID));
    return PlayerObject::fromCbor(parseCbor(rows->first().first().toByteArray()).toMap());
}

ServiceResult<> AccountStore::changePlayerObject(const QString& accountID,
                                                 const std::function<void(PlayerObject&)>& change) {
    // Stands for a failed begin, write or commit; a failed read puts its own error here.
    ServiceError failure = storageError();
    const bool isChanged = database_.transaction([&] {
        // This read is inside the transaction, which already holds the write lock, so no other
        // connection can alter the row before the update below.
        auto object = playerObject(accountID);
        if (!object) {
            failure = object.error();
            return false;
        }
        // Runs with the transaction open, so `change` must not begin another: SQLite does not nest
        // them.
        change(*object);
        return bool(write("UPDATE accounts SET playerObject = ? WHERE id = ?",
                          {object->toCbor().toCborValue().toCbor(), accountID}));
    });
    return isChanged ? ServiceResult<>(Done{}) : failure;
}

ServiceResult<> AccountStore::setUserType(const QString& playerName, UserType type) {
    return changePlayerObject(accountIDOf(playerName), [&](PlayerObject& object) { object.userType = type; });
}

ServiceResult<> AccountStore::setSmokejumperBacker(const QString& playerName, bool isBacker) {
    return changePlayerObject(accountIDOf(playerName),
                              [&](PlayerObject& object) { object.isSmokejumperBacker = isBacker; });
}

ServiceResult<> AccountStore::write(const char* statement, const QVariantList& values) {
    return database_.run(statement, values) ? ServiceResult<>(Done{}) : storageError();
}

} // namespace outland
