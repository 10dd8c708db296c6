#pragma once

#include "lobby/LobbyContext.h"
#include "lobby/PanelLobby.h"
#include "lobby/PanelLogin.h"

namespace outland {

struct FetchResult;

/// The player's way into a game: the news, the sign-in screen, the lobby, and what can go wrong in between.
class Entrance : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(outland::PanelLogin* loginPanel READ loginPanel CONSTANT)
    Q_PROPERTY(outland::PanelLobby* lobby READ lobby NOTIFY lobbyChanged)
    Q_PROPERTY(bool hasJoinError READ hasJoinError NOTIFY joinErrorChanged)
    Q_PROPERTY(QString joinError READ joinError NOTIFY joinErrorChanged)

public:
    explicit Entrance(const LobbyContext& context);

    /// Shows the large logo and asks for the message of the day, which decides how things go on.
    void buildLoginScreen();

    /// The only way on from the join error.
    Q_INVOKABLE void exitGame();

    PanelLogin* loginPanel() { return &loginPanel_; }

    /// Null before the first.
    PanelLobby* lobby() { return lobby_.get(); }

    bool hasJoinError() const { return joinError_.has_value(); }
    QString joinError() const { return joinError_.value_or(QString()); }

signals:
    void lobbyChanged();
    void joinErrorChanged();

private:
    void onCompleteConfigFile(const QJsonObject& document, const QUrl& address);
    void onLoadError(const FetchResult& result);
    void promptUpdate(const QString& title, const QString& message, const QUrl& storePage);
    void returnToSignIn(const QString& message);
    void showGameLobby();
    void handleClientJoinError(const QString& message);

    LobbyContext context_;
    PanelLogin loginPanel_;
    std::unique_ptr<PanelLobby> lobby_;
    std::unique_ptr<PanelLobby> lastLobby_;
    std::optional<QString> joinError_;
};

} // namespace outland
