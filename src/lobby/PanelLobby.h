#pragma once

#include "lobby/ContainerCreateGame.h"
#include "lobby/ContainerJoinGame.h"

namespace outland {

/// The screen between sign-in and a game. It is hidden for good once a game is chosen; every return builds a new one.
class PanelLobby : public outland::Showable {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QStringList tabs READ tabs CONSTANT)
    Q_PROPERTY(int tab READ tab NOTIFY tabChanged)
    Q_PROPERTY(QString title READ title NOTIFY tabChanged)
    Q_PROPERTY(bool showsRooms READ showsRooms NOTIFY tabChanged)
    Q_PROPERTY(outland::ContainerJoinGame* joinGameContainer READ joinGameContainer CONSTANT)
    Q_PROPERTY(outland::ContainerCreateGame* createGameContainer READ createGameContainer CONSTANT)

public:
    explicit PanelLobby(const LobbyContext& context);

    QStringList tabs() const;
    int tab() const { return tab_; }
    QString title() const;
    bool showsRooms() const { return createGameContainer_.isOnline() && tab_ == 0; }

    ContainerJoinGame* joinGameContainer() { return &joinGameContainer_; }
    ContainerCreateGame* createGameContainer() { return &createGameContainer_; }

    Q_INVOKABLE void selectTab(int tab);

signals:
    void tabChanged();

private:
    ContainerJoinGame joinGameContainer_;
    ContainerCreateGame createGameContainer_;
    int tab_ = 0;
};

} // namespace outland
