/*
 * Drives the service through real client calls over in-memory connections, to check who may sign
 * up, sign in, recover a password and save a player's data. Each visitor brings a connection of
 * its own, and the newest one is at the back of the transports, which is how tests change an
 * address or line. Time moves only when a test passes it, so throttles and expiry can be checked
 * exactly.
 */
#include "Player.h"

#include <QHostAddress>
#include <QRegularExpression>

namespace outland::test {
namespace {

class AccountsTest : public InMemory {
protected:
    // Reads the newest mail, so at least one must have been sent, and a later recovery changes
    // what this returns. The result is empty if the body holds no such line.
    QString mailedPassword() {
        return QRegularExpression("Password: (\\w+)").match(service.mailer.sent.back().body).captured(1);
    }
};

TEST_F(AccountsTest, AnAccountIsItsLettersAndDigitsAndOpensOnlyToItsPassword) {
    account("Bob Smith");
    Player& player = visitor();
    EXPECT_FAILURE(player.logIn("Bob Smith", "Secret"), WrongCredentials);
    // An unknown account gets the same answer as a wrong password, so the reply does not tell
    // which names exist.
    EXPECT_FAILURE(player.logIn("Nobody", "secret"), WrongCredentials);
    EXPECT_FAILURE(player.logIn("é!", "secret"), TakenOrInvalid);
    EXPECT_FAILURE(player.rooms(), NotAllowed);
    // Spaces, punctuation and case do not count: "Bob Smith" and "Bob-Smith" are both the account
    // "bobsmith".
    EXPECT_SUCCESS(player.logIn("Bob-Smith", "secret"));
    EXPECT_SUCCESS(player.rooms());
    EXPECT_THAT((*service.accounts.find("bobsmith"))->passwordHash.toStdString(), testing::StartsWith("$argon2id$"));
}

TEST_F(AccountsTest, TakenAndInvalidNamesAndAddressesAreRefused) {
    account("Bob", "bob@example.org");
    account("No Mail");
    // In turn: a name that comes down to "bob", an address taken apart from its case, names
    // without a letter or digit, a name of 101 letters, and two bad addresses. The line break in
    // the last one would start another header in a mail.
    const std::pair<QString, QString> refused[] = {
        {"b.o.b", ""},         {"Ann", "BOB@example.org"},         {"", ""}, {"---", ""}, {QString(101, 'a'), ""},
        {"Ann", "no address"}, {"Ann", "a@b.org\r\nBcc: c@d.org"},
    };
    Player& player = visitor();
    for (const auto& [name, email] : refused)
        EXPECT_FAILURE(player.signUp(name, "other", email), TakenOrInvalid) << name.toStdString();
    EXPECT_FAILURE(player.signUp("Ann", ""), BadRequest);
    // The quote and the SQL are plain text in a name. Bob's log-in afterwards shows that the
    // accounts are still there.
    EXPECT_SUCCESS(player.signUp("Ann'); DROP TABLE accounts; --"));
    EXPECT_SUCCESS(player.logIn("Bob", "secret"));
}

// Such names could pass for another player, or for somebody's words, in the chat and the room list.
TEST_F(AccountsTest, ANameNeedsALetterOrDigitOfItsOwnAndNothingThatBreaksOrTurnsTheLine) {
    const auto asGuest = [this](const QString& name) {
        return visitor().ask<Done>(&ServiceClient::connectAsGuest, name);
    };
    // The first three have nothing of their own besides the suffix. The others hold line breaks, a
    // tab, or characters that change the direction of the text.
    for (const QString name : {"(guest)", " (guest)", "-.-(guest)", "Bob\n(guest)", "Bob\t(guest)", "Bob\u202E(guest)",
                               "\u2067Bob(guest)", "\u200FBob(guest)", "Bob\u2028(guest)"})
        EXPECT_FAILURE(asGuest(name), TakenOrInvalid) << name.toStdString();
    // Letters of other scripts, a lone digit and markup are all allowed, so whatever displays a
    // name must not assume plain Latin text.
    for (const QString name :
         {"J\u00F6rg(guest)", "\u041C\u0430\u0440\u0438\u044F(guest)", "7(guest)", "<b>Ann</b>(guest)"})
        EXPECT_SUCCESS(asGuest(name)) << name.toStdString();
    for (const QString name : {"Bob\nSmith", "Ann\u202E", "\u202Dbob"}) {
        EXPECT_FAILURE(visitor().signUp(name), TakenOrInvalid) << name.toStdString();
        // The name is refused as such, before it could count as a wrong password.
        EXPECT_FAILURE(visitor().logIn(name, "secret"), TakenOrInvalid) << name.toStdString();
    }
}

TEST_F(AccountsTest, AGuestNeverGetsAnAccountsIdentity) {
    // Without its punctuation, "Bob(guest)" has the same letters and digits as this account, so a
    // guest looked up by them would get the owner's data.
    Player& owner = account("Bobguest");
    EXPECT_SUCCESS(owner.save({.email = "private@example.org"}));

    Player& bob = guest("Bob");
    EXPECT_EQ(*bob.object(), PlayerObject{});
    EXPECT_FAILURE(bob.save({.email = "other@example.org"}), NotAllowed);
    EXPECT_EQ(owner.object()->email, "private@example.org");
    // A guest's name must carry the suffix, so the bare account name is refused.
    EXPECT_FAILURE(visitor().ask<Done>(&ServiceClient::connectAsGuest, QString("Bobguest")), TakenOrInvalid);
}

TEST_F(AccountsTest, APlayerSavesEverythingButTheStandingThatTheOperatorGives) {
    Player& ann = account("Ann");
    EXPECT_EQ(*ann.object(), PlayerObject{});
    // The values are given by position, so they depend on the order of the fields in PlayerObject.
    PlayerObject object{UserType::ADMIN, "Ann", true, QStringList{"Camp"}, "Mon", 2, "a@b.c", true, false, true,
                        "Tue",           3};
    EXPECT_SUCCESS(ann.save(object));
    // Saving succeeds, but the player's own claim to these two fields is dropped without an error,
    // and they read back as before.
    object.userType = UserType::PLAYER;
    object.isSmokejumperBacker = false;
    EXPECT_EQ(*ann.object(), object);

    EXPECT_SUCCESS(service.accounts.setUserType("Ann", UserType::TESTER));
    EXPECT_SUCCESS(service.accounts.setSmokejumperBacker("ann", true));
    EXPECT_FAILURE(service.accounts.setUserType("Nobody", UserType::ADMIN), BadRequest);
    // The object still says PLAYER and no backer, so this shows that a player's save cannot undo
    // the operator's settings either.
    EXPECT_SUCCESS(ann.save(object));
    EXPECT_EQ(ann.object()->userType, UserType::TESTER);
    EXPECT_EQ(ann.object()->isSmokejumperBacker, true);
}

TEST_F(AccountsTest, GuessingIsSlowedAcrossConnectionsWithoutLockingTheOwnerOut) {
    account("Ann");
    for (int attempt = 0; attempt < AttemptThrottle::kFreeAttempts; ++attempt)
        EXPECT_FAILURE(visitor().logIn("Ann", "guess"), WrongCredentials);
    // Even the right password is refused here, or a guesser could tell it from the others.
    EXPECT_FAILURE(visitor().logIn("Ann", "secret"), TooManyAttempts);
    pass(1);
    // One second buys a single attempt, and after this failure another second is no longer enough.
    EXPECT_FAILURE(visitor().logIn("Ann", "guess"), WrongCredentials);
    pass(1);
    EXPECT_FAILURE(visitor().logIn("Ann", "guess"), TooManyAttempts);

    Player& owner = visitor();
    // From another address the owner is not held up by the guesses. Successful log-ins use up no
    // attempts, so twice the free number goes through.
    transports.back().peer.address = "192.0.2.7";
    for (int logIn = 0; logIn < 2 * AttemptThrottle::kFreeAttempts; ++logIn)
        EXPECT_SUCCESS(owner.logIn("Ann", "secret"));
}

TEST_F(AccountsTest, OneNetworkCannotCrowdOutTheOthers) {
    const auto from = [this](const QString& address) -> Player& {
        Player& player = visitor();
        // The address must be set before the first request, and visitor() has just put its
        // transport at the back.
        transports.back().peer.address = accountableAddress(QHostAddress(address));
        return player;
    };
    int registered = 0;
    for (int host = 0; host < AddressGuard::kMaxConnections; ++host) {
        Player& player = from(QString("2001:db8::%1").arg(host));
        // The requests are only started here and not waited for, so they all compete for the same
        // network's allowance.
        player.client.registerAccount({QString::number(host), "secret"}, &player,
                                      [&](const auto& result) { registered += bool(result); });
    }
    pass(1);
    // The hosts differ only in the last part of their addresses and are counted as one network, so
    // only the burst gets its passwords hashed.
    EXPECT_EQ(registered, AddressGuard::kHashBurst);
    EXPECT_FAILURE(players.front().recover("1"), TooManyAttempts);
    // The network already holds its maximum of connections, so one more is turned away even as a
    // guest, while the neighbouring network below is served.
    EXPECT_FAILURE(from("2001:db8::ffff").guest("Late"), Unavailable);
    EXPECT_SUCCESS(from("2001:db8:0:1::1").signUp("Ann"));

    // Dropping one player frees a connection, and the minute lets the allowance for sign-ups
    // recover.
    players.pop_front();
    pass(60);
    EXPECT_SUCCESS(from("2001:db8::ffff").signUp("Late"));
}

TEST_F(AccountsTest, TheOldPasswordWorksUntilTheMailedOneIsUsed) {
    account("Ann", "ann@example.org");
    Player& player = visitor();
    EXPECT_SUCCESS(player.recover("Ann@Example.org"));
    EXPECT_EQ(service.mailer.sent.back().to, "ann@example.org");
    // Using the old password does not cancel the mailed one, as the next line shows.
    EXPECT_SUCCESS(player.logIn("Ann", "secret"));
    EXPECT_SUCCESS(player.logIn("Ann", mailedPassword()));
    EXPECT_FAILURE(player.logIn("Ann", "secret"), WrongCredentials);
    // The mailed password no longer expires once it has been used, since it has then replaced the
    // old one.
    pass(Accounts::kRecoverySeconds + 1);
    EXPECT_SUCCESS(player.logIn("Ann", mailedPassword()));
}

TEST_F(AccountsTest, AMailedPasswordExpiresAndMailCannotBeHeaped) {
    account("Ann", "ann@example.org");
    account("Bob");
    Player& player = visitor();
    // An account without an address and one that does not exist fail alike.
    EXPECT_FAILURE(player.recover("Bob"), RecoveryFailed);
    EXPECT_FAILURE(player.recover("Nobody"), RecoveryFailed);
    for (int letter = 0; letter < AttemptThrottle::kFreeAttempts; ++letter)
        EXPECT_SUCCESS(player.recover("Ann"));
    EXPECT_FAILURE(player.recover("Ann"), TooManyAttempts);
    EXPECT_NE(service.mailer.sent[0].body, service.mailer.sent[1].body);

    pass(Accounts::kRecoverySeconds + 1);
    // The mailed password was never used, so it lapses and the old one stays in force.
    EXPECT_FAILURE(player.logIn("Ann", mailedPassword()), WrongCredentials);
    EXPECT_SUCCESS(player.logIn("Ann", "secret"));
}

TEST_F(AccountsTest, TheServerTakesNoPasswordThatCameInTheClear) {
    account("Ann");
    Player& player = visitor();
    // The second value marks the connection as not encrypted. A guest gives no password and may
    // still come in.
    transports.back().peer = {"192.0.2.7", false};
    EXPECT_FAILURE(player.logIn("Ann", "secret"), Insecure);
    EXPECT_FAILURE(player.signUp("Bob"), Insecure);
    EXPECT_SUCCESS(player.guest("Bob"));
}

TEST_F(AccountsTest, ASignInOutlastsALostConnection) {
    Player &ann = account("Ann"), &bob = guest("Bob");
    EXPECT_SUCCESS(ann.save({.kickCount = 3}));
    // The failed attempt must not replace the credentials that bring Ann back after the cut.
    EXPECT_FAILURE(ann.logIn("Ann", "typo"), WrongCredentials);
    for (MemoryTransport& transport : transports)
        transport.cut();
    pass(1);
    EXPECT_EQ(ann.object()->kickCount, 3);
    EXPECT_SUCCESS(bob.open());
    EXPECT_TRUE(bob.hears("init 1 1=Bob(guest)"));
}

TEST_F(AccountsTest, AClientMayVanishWhileItsPasswordIsHashed) {
    // No context object and no callback are given, so nothing in the request refers to the player
    // that is destroyed below.
    visitor().client.registerAccount({"Ann", "secret"}, nullptr, {});
    // The order matters: the request first gets 11 milliseconds to travel, and then the line is
    // made quicker before its player goes.
    pass(0.011);
    transports.back().line().delaySeconds = 0.001;
    players.pop_back();
    pass(1);
    // The registration was completed although nobody was left to hear of it.
    EXPECT_SUCCESS(visitor().logIn("Ann", "secret"));
}

} // namespace
} // namespace outland::test
