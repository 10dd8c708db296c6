#pragma once

#include "service/Protocol.h"

namespace outland {

/// The key of the account that a player name stands for. Case and punctuation do not tell accounts apart.
inline QString accountIDOf(const QString& playerName) {
    return lettersAndDigits(playerName).toLower();
}

/// Who has signed in on a connection.
struct Identity {
    QString playerName;
    QString accountID; ///< Empty for a guest, whatever the name.

    bool isGuest() const { return accountID.isEmpty(); }

    /// What tells this player from others: the account, or a guest's name.
    const QString& key() const { return isGuest() ? playerName : accountID; }
    bool holdsAccountOf(const QString& name) const { return !isGuest() && accountID == accountIDOf(name); }
};

} // namespace outland
