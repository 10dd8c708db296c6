#pragma once

#include "service/Registration.h"
#include "service/server/AccountStore.h"
#include "service/server/AttemptThrottle.h"
#include "service/server/Identity.h"
#include "service/server/Passwords.h"

namespace outland {

class Clock;
class Executor;
class Mailer;

/// The rules of accounts: who may register and log in, how a password is recovered, what a player may save.
class Accounts {
public:
    static constexpr int kMaxNameLength = 100;
    static constexpr int kMaxPasswordLength = 1024;
    static constexpr int kRecoverySeconds = 3600;

    /// Without a `mailer` every recovery fails.
    Accounts(Database& database, Clock& clock, Executor& hasher, HashCost hashCost, Mailer* mailer);

    static ServiceResult<Identity> admitGuest(const QString& playerName);

    /// Failures are counted by `address` and account, so that a stranger cannot lock the owner out.
    void logIn(const QString& playerName, const QString& password, const QString& address, OnResult<Identity> done);
    void registerAccount(const Registration& registration, OnResult<Identity> done);
    void recover(const QString& nameOrEmail, OnResult<> done);

    ServiceResult<PlayerObject> loadPlayerObject(const Identity& player);
    ServiceResult<> savePlayerObject(const Identity& player, const PlayerObject& object);

private:
    void hash(const QString& password, OnResult<QByteArray> done);

    /// Yields the first of `hashes` that the password matches.
    void match(const QString& password, const QByteArrayList& hashes, OnResult<QByteArray> done);
    void compute(std::function<ServiceResult<QByteArray>()> work, OnResult<QByteArray> done);
    void mailNewPassword(const Account& account, OnResult<> done);

    AccountStore store_;
    Clock& clock_;
    Executor& hasher_;
    HashCost hashCost_;
    Mailer* mailer_;
    AttemptThrottle logIns_;
    AttemptThrottle recoveries_;
};

} // namespace outland
