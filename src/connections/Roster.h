#pragma once

#include "service/UserType.h"

#include <QHash>
#include <QStringList>

#include <optional>

namespace outland {

/// Who is in the room, and what they are called.
class Roster {
public:
    /// `seatedName` is the name under which the room seated the member.
    void addUser(const QString& userID, const QString& seatedName);
    void removeUser(const QString& userID) { users_.removeOne(userID); }
    bool contains(const QString& userID) const { return users_.contains(userID); }

    /// The members' ids, this player's included, lowest first: the same order on every client.
    const QStringList& users() const { return users_; }
    int totalNumPlayers() const { return static_cast<int>(users_.size()); }

    /// Who commands when the commander has left.
    QString successor() const { return users_.value(0); }

    /// Names outlast their members, so that one who left can still be spoken of.
    void setName(const QString& userID, const QString& name, std::optional<UserType> type) {
        playerNames_.insert(userID, {name, type});
    }

    QString seatedNameOf(const QString& userID) const { return seatedNames_.value(userID); }

    /// Empty until the member has introduced itself.
    QString getUserNameByID(const QString& userID) const { return playerNames_.value(userID).name; }
    std::optional<UserType> userTypeOf(const QString& userID) const { return playerNames_.value(userID).type; }
    QStringList getPlayerList() const;

    /// The name, or "Player" and the id while the member has not introduced itself, for lines that must name somebody.
    QString nameOrIDOf(const QString& userID) const {
        const QString name = getUserNameByID(userID);
        return name.isEmpty() ? QStringLiteral("Player ") + userID : name;
    }

private:
    struct Player {
        QString name;
        std::optional<UserType> type;
    };

    QStringList users_;
    QHash<QString, QString> seatedNames_;
    QHash<QString, Player> playerNames_;
};

} // namespace outland
