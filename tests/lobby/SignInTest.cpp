/*
 * Takes a Visitor through the message of the day and the sign-in form, and checks which name is
 * kept, what the player is told and whether a lobby follows. The SignIn tests start from an empty
 * message and go straight to the form. The MessageOfTheDay tests build a Visitor of their own,
 * since each picks its platform and document.
 */
#include "lobby/Visitor.h"

namespace outland::test {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

struct SignIn : testing::Test, Visitor {
    SignIn() { start(); }
};

TEST_F(SignIn, NoNameMakesAGuestWhoseNumberIsNotKept) {
    // Something has to be remembered beforehand, so that the test can see it cleared and not
    // replaced by the password typed without a name.
    credentials.remember("Ann", "old");
    logIn("", "typed by mistake");
    // The number has three digits and no leading zero, so it runs from 100 to 999.
    EXPECT_THAT(room.playerName().toStdString(), MatchesRegex(R"(Player-[1-9][0-9][0-9]\(guest\))"));
    EXPECT_FALSE(room.isRegistered());
    EXPECT_EQ(settings.playerName(), "");
    EXPECT_EQ(credentials.password, "");
    EXPECT_FALSE(login.isShown());
    EXPECT_EQ(lobby().title(), "Join a Game");
}

TEST_F(SignIn, AnAccountIsRememberedForTheNextStart) {
    signUp("Bob");
    EXPECT_TRUE(room.isRegistered());
    EXPECT_EQ(settings.newsletter(), false) << "there is no address to send it to";

    // A second game on the first one's transport, and so on the same service, which still knows
    // the account.
    Visitor next(OsType::Desktop, &transport);
    // The service runs on the first visitor's clock, so each frame of the second has to move that
    // one too, or no answer would come.
    QObject::connect(&next.clock, &Clock::frame, [this] { pass(0.01); });
    next.settings.setPlayerName(" Bob ");
    next.credentials.remember(" Bob ", "secret");
    next.start();
    next.forms.logIn();
    next.pass();
    EXPECT_EQ(next.room.playerName(), "Bob");
    EXPECT_TRUE(next.room.isRegistered());
    // The spaces are dropped for signing in, but the name is kept as it was typed.
    EXPECT_EQ(next.settings.playerName(), " Bob ");
}

TEST_F(SignIn, AnErrorStaysWithTheFormThatAsked) {
    logIn("Nobody", "wrong");
    EXPECT_NE(forms.message(), "");
    // The credit gives way to a message and comes back once changing the form has cleared it.
    EXPECT_FALSE(forms.showsCredit());
    forms.setForm(SignInForms::Register);
    EXPECT_EQ(forms.message(), "");

    signUp("!!!");
    EXPECT_EQ(forms.message(), "Username/Email already taken OR invalid.");
    forms.setForm(SignInForms::SignIn);
    EXPECT_TRUE(forms.showsCredit());
    EXPECT_EQ(entrance.lobby(), nullptr);
}

TEST_F(SignIn, ASilentServerIsReportedAndCanBeTriedAgain) {
    transport.isReachable = false;
    logIn("Bob");
    EXPECT_EQ(forms.message(), "Server temporarily offline.\nTry again in a few minutes.");
    transport.isReachable = true;
    logIn("Bob");
    EXPECT_EQ(room.playerName(), "Bob(guest)");
    // The setting holds the name as typed, without the suffix that a guest gets in the room.
    EXPECT_EQ(settings.playerName(), "Bob");
}

TEST_F(SignIn, APlayerObjectThatCannotBeLoadedBringsTheScreenBack) {
    // Cuts the connection at the very moment it is made, before the player object can arrive.
    QObject::connect(&forms, &SignInForms::connected, [this] { transport.cut(); });
    logIn("Bob");
    EXPECT_TRUE(login.isShown());
    EXPECT_NE(forms.message(), "");
    EXPECT_EQ(entrance.lobby(), nullptr);
}

TEST_F(SignIn, ALateAnswerDoesNotDisturbOfflinePlay) {
    // Calls the form directly, because the helper logIn() would let time pass and the answer would
    // no longer be late.
    forms.logIn();
    forms.playOffline();
    const PanelLobby* offline = entrance.lobby();
    pass();
    // The same pointer shows that the late answer has not replaced the lobby.
    EXPECT_EQ(entrance.lobby(), offline);
    EXPECT_THAT(lobby().tabs(), ElementsAre("Offline Mode"));
}

TEST_F(SignIn, RecoveryNeedsANameOrAnAddress) {
    // signUp() leaves the address alone, so the one set here goes into the account and can be
    // found again below.
    forms.email = "bob@example.org";
    signUp("Bob Smith");
    forms.setForm(SignInForms::Recover);
    forms.recovery = "?!";
    forms.recoverPassword();
    EXPECT_EQ(forms.message(), "Please enter a valid email or username.");
    EXPECT_FALSE(forms.isRecovering());

    forms.recovery = "bob@example.org";
    forms.recoverPassword();
    // The form stays busy from the request until the answer; the refused attempt above never got
    // that far.
    EXPECT_TRUE(forms.isRecovering());
    pass();
    EXPECT_EQ(forms.message(), "Recovery password sent to email on file.");
    EXPECT_FALSE(forms.isRecovering());
    EXPECT_EQ(service.mailer.sent.size(), 1);
}

TEST(MessageOfTheDay, DecidesHowTheGameGoesOn) {
    using enum OsType;
    // Desktop ignores the minimum versions, and each phone heeds its own. On Android 0.716 is
    // still enough and 0.717 is not, and a minimum that is no number counts as none. An empty
    // message leaves no news, whereas an empty title changes nothing.
    const struct {
        OsType osType;
        const char* keys;
        const char* outcome;
    } cases[] = {
        {Desktop, R"("title": "", "minVersionIOS": 9, "minVersionAndroid": 9)", "1 news"},
        {Desktop, R"(not JSON)", "0 news"},
        {Android, R"("minVersionAndroid": 0.716, "minVersionIOS": 9)", "1 news"},
        {Android, R"("minVersionAndroid": "high")", "1 news"},
        {Android, R"("message": "")", "0 news"},
        {Android, R"("minVersionAndroid": 0.717, "minVersionTitleAndroid": "Old droid")", "Old droid"},
        {iOS, R"("minVersionIOS": 0.8, "minVersionTitle": "Old phone")", "Old phone"},
    };
    for (const auto& [osType, keys, outcome] : cases) {
        Visitor visitor(osType);
        // The 7 among the messages is no object and is skipped, so a good document yields one
        // piece of news.
        visitor.start(QByteArray(R"({"messages": [{"title": "Hello"}, 7], )") + keys + "}");
        EXPECT_EQ(visitor.web.requested[0].isLocalFile(), osType == Desktop);
        // A game that may go on is judged by its news; one that is held up never reveals the
        // login, so the title of its alert is compared.
        EXPECT_EQ(visitor.login.isRevealed() ? QString("%1 news").arg(visitor.login.news().size())
                                             : visitor.notices.alertTitle(),
                  outcome)
            << keys;
    }
}

TEST(MessageOfTheDay, AnOutdatedBuildGetsNoFurtherThanTheStore) {
    Visitor visitor(OsType::iOS);
    visitor.start(R"({"minVersionIOS": 1})");
    visitor.notices.pressAlertButton();
    EXPECT_THAT(visitor.links.opened, ElementsAre(Config().iOSStorePage));
    EXPECT_EQ(visitor.notices.alertButton(), "Update");
}

TEST(MessageOfTheDay, WithoutItTheGameIsOffline) {
    Visitor visitor;
    visitor.start(std::nullopt);
    EXPECT_EQ(visitor.notices.panelGameOver()->title(), "Internet Connection Not Found");
    EXPECT_EQ(visitor.notices.panelGameOver()->message(), "203: Not found");
    EXPECT_FALSE(visitor.login.isShown());
    EXPECT_EQ(visitor.lobby().title(), "Offline Mode");
}

TEST(MessageOfTheDay, NewsFromTheWebReachOnlyTheWeb) {
    Visitor visitor(OsType::Android);
    // The file picture does exist, so its missing width below proves a refusal. The address a.jpg
    // is relative and must resolve to this one.
    visitor.web.documents[QUrl("https://outland.example/a.jpg")] = plainJpeg({40, 30});
    visitor.web.documents[QUrl("https://outland.example/huge.jpg")] = plainJpeg({4200, 4200});
    visitor.web.documents[QUrl("file:///private.jpg")] = plainJpeg({40, 30});
    visitor.start(R"({"messages": [{"imageURL": "a.jpg", "link": "More", "linkURL": "https://example.org"},
                                   {"imageURL": "file:///private.jpg", "link": "Run", "linkURL": "file:///bin/sh"},
                                   {"imageURL": "huge.jpg"}, {"imageURL": "missing.jpg"}]})");
    // start() delivers the document itself; the pictures it names are asked for after that and
    // need a delivery of their own.
    visitor.web.deliver();

    std::vector<int> widths;
    for (const auto& item : visitor.login.news()) {
        item->openLink();
        widths.push_back(item->picture().value<QImage>().width());
    }
    EXPECT_THAT(widths, ElementsAre(40, 0, 0, 0));
    EXPECT_THAT(visitor.links.opened, ElementsAre(QUrl("https://example.org")));
}

} // namespace
} // namespace outland::test
