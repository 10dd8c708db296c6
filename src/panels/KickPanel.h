#pragma once

#include "panels/Showable.h"

#include <QStringList>

namespace outland {

class KickVote;

/// The list from which the commander picks a player for the room to vote on.
class KickPanel : public outland::Showable {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QStringList playerList READ playerList NOTIFY changed)
    Q_PROPERTY(int selected READ selected WRITE select NOTIFY selectedChanged)

public:
    explicit KickPanel(KickVote& vote) : vote_(vote) {}

    const QStringList& playerList() const { return playerList_; }

    /// A row of the list, or -1.
    int selected() const { return selected_; }
    void select(int row);

    void show();
    Q_INVOKABLE void onKickClicked();

signals:
    void changed();
    void selectedChanged();

private:
    KickVote& vote_;
    QStringList playerList_;
    int selected_ = -1;
};

} // namespace outland
