#pragma once

#include "service/RoomData.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace outland {

struct LobbyContext;

/// The lobby's list of open rooms.
class ContainerJoinGame : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int rowCount READ rowCount NOTIFY changed)
    Q_PROPERTY(bool hasNoRooms READ hasNoRooms NOTIFY changed)

public:
    /// Lists the rooms at once.
    explicit ContainerJoinGame(const LobbyContext& context);

    int rowCount() const { return int(rooms_.size()); }

    /// Whether the last listing that arrived was empty.
    bool hasNoRooms() const { return hasNoRooms_; }

    Q_INVOKABLE QString textOf(int row) const;

    /// Why the room does not admit this player; empty if it does.
    Q_INVOKABLE QString refusalOf(int row) const;

    Q_INVOKABLE void refreshRoomList();
    Q_INVOKABLE void join(int row);

signals:
    void changed();
    void gameChosen();

private:
    void setRooms(QList<RoomInfo> rooms);

    const LobbyContext& context_;
    QList<RoomInfo> rooms_;
    bool hasNoRooms_ = false;
};

} // namespace outland
