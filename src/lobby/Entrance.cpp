/*
 * Runs the way from the sign-in screen to the lobby. It shows the login panel and fetches the
 * message of the day, whose content decides between an update prompt, the intro and the news; a
 * failed fetch leads to offline play. From then on the connection's signals drive it: a failed
 * sign-in brings the panel back, while a lobby or a join error hides it.
 */
#include "lobby/Entrance.h"

#include "connections/MultiplayerConnection.h"
#include "core/Config.h"
#include "core/Kelvane.h"
#include "core/Notices.h"
#include "platform/Links.h"
#include "platform/Web.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace outland {
namespace {

// 1 << 20 is 1,048,576 bytes.
constexpr FetchLimits kDocumentLimits{.maxBytes = 1 << 20};

/// The keys under which the message of the day turns away a platform's outdated builds.
struct VersionRule {
    const char* minVersion;
    const char* title;
    const char* message;
    // A pointer to a member, so that a constant rule can name a page whose address is known only
    // once a `Config` exists.
    QUrl Config::*storePage;
};

constexpr VersionRule kAndroidRule{"minVersionAndroid", "minVersionTitleAndroid", "minVersionMessageAndroid",
                                   &Config::androidStorePage};
// The title and message keys carry no platform suffix here, unlike Android's.
constexpr VersionRule kIOSRule{"minVersionIOS", "minVersionTitle", "minVersionMessage", &Config::iOSStorePage};

} // namespace

Entrance::Entrance(const LobbyContext& context) : context_(context), loginPanel_(context_) {
    MultiplayerConnection& connection = context.connection;
    connect(&connection, &MultiplayerConnection::signInFailed, this, &Entrance::returnToSignIn);
    connect(&connection, &MultiplayerConnection::showGameLobby, this, &Entrance::showGameLobby);
    connect(&connection, &MultiplayerConnection::joinFailed, this, &Entrance::handleClientJoinError);
}

void Entrance::buildLoginScreen() {
    context_.kelvane.playMusic();
    loginPanel_.forms()->recallInputs();
    // The panel is shown before the fetch begins, so it does not wait for the network.
    loginPanel_.setShown(true);

    const Config& config = context_.config;
    const QUrl address =
        context_.osType == OsType::Desktop ? config.messageOfTheDayFile : config.messageOfTheDayEndpoint;
    context_.web.fetch(address, kDocumentLimits, this, [this, address](const FetchResult& result) {
        // A document that is not valid reads as an empty one, and so reveals the screen without news.
        if (result.bytes)
            onCompleteConfigFile(QJsonDocument::fromJson(*result.bytes).object(), address);
        else
            onLoadError(result);
    });
}

void Entrance::onCompleteConfigFile(const QJsonObject& document, const QUrl& address) {
    const bool isMobile = context_.osType != OsType::Desktop;
    // Desktop gets the iOS rule too, but both uses of a rule below depend on `isMobile`.
    const VersionRule& rule = context_.osType == OsType::Android ? kAndroidRule : kIOSRule;
    // A missing minimum reads as 0 and turns no build away. With 0.72 this build, 0.716, gets the
    // prompt; with 0.716 it passes. Further down, a title or message must be present and blank to
    // bring the intro: a missing one does not equal "", so an empty document goes on to `addNews`
    // with no messages.
    if (isMobile && kVersion < document[rule.minVersion].toDouble())
        promptUpdate(document[rule.title].toString(), document[rule.message].toString(),
                     context_.config.*rule.storePage);
    else if (isMobile && (document["title"] == "" || document["message"] == ""))
        loginPanel_.loadIntro();
    else
        loginPanel_.addNews(document["messages"].toArray(), address);
}

// The player reads the error as number and text, such as "3: Host not found"; the status panel is
// then taken down and the game goes on offline.
void Entrance::onLoadError(const FetchResult& result) {
    context_.notices.gameOverPanel(QStringLiteral("Internet Connection Not Found"),
                                   QString::number(result.errorNumber) + ": " + result.errorText);
    context_.notices.removePanel();
    context_.connection.playOffline();
}

// The prompt comes back, since behind it there is nothing but the logo.
void Entrance::promptUpdate(const QString& title, const QString& message, const QUrl& storePage) {
    // The texts and the page are captured by value, because the button may be pressed long after
    // the document they came from is gone.
    context_.notices.showAlert({title, message, QStringLiteral("Update"), [=, this] {
                                    context_.links.open(storePage);
                                    promptUpdate(title, message, storePage);
                                }});
}

void Entrance::returnToSignIn(const QString& message) {
    loginPanel_.forms()->showConnectError(message);
    loginPanel_.setShown(true);
}

void Entrance::showGameLobby() {
    loginPanel_.hide();
    // The call may come from within the lobby that it replaces, which is therefore kept until the next time.
    const auto discarded = std::exchange(lastLobby_, std::exchange(lobby_, std::make_unique<PanelLobby>(context_)));
    // On the third call the second lobby moves to `lastLobby_` and the first to `discarded`, which
    // is destroyed on return, after this signal has announced the new one.
    emit lobbyChanged();
}

void Entrance::handleClientJoinError(const QString& message) {
    loginPanel_.hide();
    // Stored before the signal, so that whoever reads it in response gets the new text.
    joinError_ = message;
    emit joinErrorChanged();
}

void Entrance::exitGame() {
    context_.notices.exitGame();
}

} // namespace outland
