#pragma once

#include "service/PlayerObject.h"
#include "service/ServiceResult.h"

#include <QDateTime>

namespace outland {

class Database;

/// What the server keeps of an account beside its player object.
struct Account {
    QString id;
    QByteArray passwordHash;
    QString email;
    QByteArray recoveryHash; ///< Of the password last mailed; empty if there is none.
    QDateTime recoveryExpiry;
};

/// The accounts and their player objects in the database.
class AccountStore {
public:
    explicit AccountStore(Database& database) : database_(database) {}

    ServiceResult<> add(const Account& account, bool wantsNewsletter);

    /// By its e-mail address if the text has an at sign, otherwise by its player name.
    ServiceResult<std::optional<Account>> find(const QString& nameOrEmail);

    ServiceResult<> setRecovery(const QString& accountID, const QByteArray& hash, const QDateTime& expiry);

    /// Also ends a recovery under way.
    ServiceResult<> setPassword(const QString& accountID, const QByteArray& hash);

    ServiceResult<PlayerObject> playerObject(const QString& accountID);

    /// Reads, changes and writes the object in one step, so that the operator and the player cannot undo each other.
    ServiceResult<> changePlayerObject(const QString& accountID, const std::function<void(PlayerObject&)>& change);

    // For the operator.
    ServiceResult<> setUserType(const QString& playerName, UserType type);
    ServiceResult<> setSmokejumperBacker(const QString& playerName, bool isBacker);

private:
    ServiceResult<> write(const char* statement, const QVariantList& values);

    Database& database_;
};

} // namespace outland
