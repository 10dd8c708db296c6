/*
 * Decides who gets in and under which identity. Logging in, registering and recovering take the
 * same path: checks that cost little come first, then the password work goes to the hasher, and
 * its callback writes to the store and answers through `done`. Log-ins and recoveries are counted
 * in separate throttles. Loading and saving player objects skip the hasher and return directly.
 */
#include "service/server/Accounts.h"

#include "platform/Clock.h"
#include "platform/Executor.h"
#include "service/server/Mailer.h"

#include <QRegularExpression>

#include <algorithm>

namespace outland {
namespace {

// Characters that would let a name break a line or turn the text around it, so that in the chat or the room list
// it could pass for somebody else's words or name.
bool isHidingCharacter(QChar c) {
    // The listed codes are Unicode's direction marks, embeddings, overrides and isolates. They are
    // format characters, a category that the three tests before them do not cover.
    const char16_t code = c.unicode();
    return c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
           c.category() == QChar::Separator_Paragraph || code == 0x061C || code == 0x200E || code == 0x200F ||
           (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

bool isValidName(const QString& playerName) {
    // The account ID is the key in the database, so a name that leaves nothing of itself there is
    // refused.
    return playerName.size() <= Accounts::kMaxNameLength && !accountIDOf(playerName).isEmpty() &&
           std::ranges::none_of(playerName, isHidingCharacter);
}

// A guest's name says who it is before its suffix, in letters or digits of any script.
bool isValidGuestName(const QString& playerName) {
    // The name must be at least as long as the suffix, or `chopped` is undefined; `admitGuest`
    // tests the ending first.
    const QStringView own = QStringView(playerName).chopped(kGuestSuffix.size());
    return isValidName(playerName) && std::ranges::any_of(own, [](QChar c) { return c.isLetterOrNumber(); });
}

// Narrower than the standard, because the address goes into a letter's header as it is.
bool isValidEmail(const QString& email) {
    // At most 64 + 1 + 189 = 254 characters. The pattern is anchored at both ends, so a space,
    // comma or line break anywhere fails the match and cannot add a recipient or a header.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9._%+'=-]{1,64}@[A-Za-z0-9.-]{1,189}")));
    return pattern.match(email).hasMatch();
}

ServiceError invalidName() {
    return {ErrorCode::TakenOrInvalid, QStringLiteral("That username or email is invalid.")};
}

ServiceError wrongCredentials() {
    return {ErrorCode::WrongCredentials, QStringLiteral("Wrong username or password.")};
}

ServiceError busy() {
    return {ErrorCode::Unavailable, QStringLiteral("The server is busy. Try again in a moment.")};
}

ServiceError tooManyAttempts(int seconds) {
    return {ErrorCode::TooManyAttempts, QStringLiteral("Too many attempts. Try again in %1 s.").arg(seconds)};
}

ServiceError recoveryFailed(const char* text) {
    return {ErrorCode::RecoveryFailed, QLatin1String(text)};
}

Mail recoveryMail(const Account& account, const QString& password) {
    return {account.email, QStringLiteral("Your Quellcrest Outland password"),
            QStringLiteral("Somebody asked for a new password for your account.\n\n"
                           "Username: %1\nPassword: %2\n\n"
                           "Log in with it within an hour and it replaces your old password.\n"
                           "If you did not ask for it, do nothing: your old password still works.")
                .arg(account.id, password)};
}

} // namespace

Accounts::Accounts(Database& database, Clock& clock, Executor& hasher, HashCost hashCost, Mailer* mailer)
    : store_(database), clock_(clock), hasher_(hasher), hashCost_(hashCost), mailer_(mailer), logIns_(clock.realTime()),
      recoveries_(clock.realTime()) {}

// Asks nothing of the database. The account ID stays empty, since there is no row behind a guest.
ServiceResult<Identity> Accounts::admitGuest(const QString& playerName) {
    if (!playerName.endsWith(kGuestSuffix) || !isValidGuestName(playerName))
        return invalidName();
    return Identity{playerName, {}};
}

void Accounts::logIn(const QString& playerName, const QString& password, const QString& address,
                     OnResult<Identity> done) {
    if (!isValidName(playerName))
        return done(invalidName());
    const auto found = store_.find(accountIDOf(playerName));
    if (!found)
        return done(found.error());
    // An unknown name and an overlong password get the same answer as a wrong password, and
    // neither costs a hash. Registration takes no password above the same limit.
    if (!*found || password.size() > kMaxPasswordLength)
        return done(wrongCredentials());
    // A copy, because the callback below may run after `found` is gone.
    const Account account = **found;
    const QString attemptKey = account.id + u'@' + address;
    if (const int wait = logIns_.attempt(attemptKey))
        return done(tooManyAttempts(wait));

    // The order matters: `match` yields the first hit, so the usual password is tried before the
    // mailed one. The mailed one takes part only until its expiry.
    QByteArrayList hashes{account.passwordHash};
    if (!account.recoveryHash.isEmpty() && clock_.now() < account.recoveryExpiry)
        hashes.append(account.recoveryHash);
    match(password, hashes, [=, this](const ServiceResult<QByteArray>& matched) {
        if (!matched)
            return done(matched.error());
        // `match` returns the hash that fitted, which tells the two passwords apart. Logging in
        // with the mailed one makes its hash the account's password and clears the recovery, so
        // the old password ends here and not when the letter was sent.
        if (*matched == account.recoveryHash) {
            if (const auto replaced = store_.setPassword(account.id, *matched); !replaced)
                return done(replaced.error());
        }
        // Clears the whole count for this account and address, this attempt included. A log-in
        // that fails on the way, even because the server is busy, stays counted.
        logIns_.forgive(attemptKey);
        done(Identity{playerName, account.id});
    });
}

void Accounts::registerAccount(const Registration& registration, OnResult<Identity> done) {
    const QString email = registration.email.trimmed();
    if (!isValidName(registration.playerName) || !(email.isEmpty() || isValidEmail(email)))
        return done(invalidName());
    if (registration.password.isEmpty() || registration.password.size() > kMaxPasswordLength) {
        return done(badRequest(QStringLiteral("A password needs 1 to %1 characters.").arg(kMaxPasswordLength)));
    }
    // The capture copies the registration, so the caller's object need not outlive the hashing.
    hash(registration.password, [=, this](const ServiceResult<QByteArray>& hashed) {
        if (!hashed)
            return done(hashed.error());
        const Identity identity{registration.playerName, accountIDOf(registration.playerName)};
        // Whether the name is free is settled here by the insert itself. A lookup before hashing
        // could let two registrations of one name both pass.
        const auto added = store_.add({identity.accountID, *hashed, email}, registration.newsletter);
        done(added ? ServiceResult(identity) : added.error());
    });
}

void Accounts::recover(const QString& nameOrEmail, OnResult<> done) {
    if (!mailer_)
        return done(recoveryFailed("This server cannot send email, so passwords cannot be recovered."));
    const auto found = store_.find(nameOrEmail);
    if (!found)
        return done(found.error());
    if (!*found || (*found)->email.isEmpty())
        return done(recoveryFailed("No account with an email on file was found."));
    // Counted by account alone, so asking by name and by address add up. Nothing forgives these
    // attempts; they fade when the throttle forgets them.
    if (const int wait = recoveries_.attempt((*found)->id))
        return done(tooManyAttempts(wait));
    mailNewPassword(**found, std::move(done));
}

void Accounts::mailNewPassword(const Account& account, OnResult<> done) {
    const QString password = randomPassword();
    hash(password, [=, this](const ServiceResult<QByteArray>& hashed) {
        if (!hashed)
            return done(hashed.error());
        // Kept before the letter goes out, so that a password which arrives already works. The
        // hour starts after the hashing, and a later request overwrites the hash of an earlier
        // letter.
        if (const auto kept = store_.setRecovery(account.id, *hashed, clock_.now().addSecs(kRecoverySeconds)); !kept)
            return done(kept);
        mailer_->send(recoveryMail(account, password), [done](bool isSent) {
            done(isSent ? ServiceResult(Done{}) : recoveryFailed("The email could not be sent. Try again later."));
        });
    });
}

ServiceResult<PlayerObject> Accounts::loadPlayerObject(const Identity& player) {
    return player.isGuest() ? PlayerObject{} : store_.playerObject(player.accountID);
}

ServiceResult<> Accounts::savePlayerObject(const Identity& player, const PlayerObject& object) {
    if (player.isGuest())
        return ServiceError{ErrorCode::NotAllowed, QStringLiteral("Nothing is kept for a guest.")};
    // The standing is the operator's to give. It is put right in silence, for an honest client's copy may be stale.
    return store_.changePlayerObject(player.accountID, [&](PlayerObject& stored) {
        // The client's object replaces the stored one whole, then the two fields of standing are
        // put back from the old copy. If the account had none yet, they become PLAYER and false,
        // whatever the client sent. Because this runs inside the store's transaction, a change by
        // the operator just before is kept.
        const PlayerObject before = std::exchange(stored, object);
        stored.userType = before.userType.value_or(UserType::PLAYER);
        stored.isSmokejumperBacker = before.isSmokejumperBacker.value_or(false);
    });
}

void Accounts::hash(const QString& password, OnResult<QByteArray> done) {
    // Takes copies of the password and the cost, so that the work touches no member while it runs
    // on the executor. An empty hash means that hashing failed.
    const auto work = [password, cost = hashCost_] {
        const QByteArray hashed = hashPassword(password, cost);
        return hashed.isEmpty() ? busy() : ServiceResult(hashed);
    };
    compute(work, std::move(done));
}

void Accounts::match(const QString& password, const QByteArrayList& hashes, OnResult<QByteArray> done) {
    const auto work = [password, hashes]() -> ServiceResult<QByteArray> {
        // Each candidate costs a full hash computation: one for a usual log-in, two while a
        // recovery is open and the first does not fit.
        for (const QByteArray& hashed : hashes) {
            if (matchesHash(password, hashed))
                return hashed;
        }
        return wrongCredentials();
    };
    compute(work, std::move(done));
}

void Accounts::compute(std::function<ServiceResult<QByteArray>()> work, OnResult<QByteArray> done) {
    // Starts as busy, which is the answer if the executor refuses the work. Otherwise the work
    // overwrites it and the second callback reads it; sharing keeps it alive for both. `done` is
    // copied into that callback, not moved, because the refusal below still needs it.
    const auto result = std::make_shared<ServiceResult<QByteArray>>(busy());
    if (!hasher_.run([result, work = std::move(work)] { *result = work(); }, [result, done] { done(*result); }))
        done(*result);
}

} // namespace outland
