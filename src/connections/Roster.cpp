/*
 * Keeps the members sorted by numeric id, from which the list of names takes its order.
 */
#include "connections/Roster.h"

#include <algorithm>

namespace outland {

void Roster::addUser(const QString& userID, const QString& seatedName) {
    if (contains(userID))
        return;
    seatedNames_.insert(userID, seatedName);
    // Compared as numbers, "9" comes before "10"; as text it would come after.
    const auto isHigher = [&](const QString& other) { return other.toLongLong() > userID.toLongLong(); };
    users_.insert(std::find_if(users_.cbegin(), users_.cend(), isHigher), userID);
}

QStringList Roster::getPlayerList() const {
    QStringList names;
    for (const QString& userID : users_)
        names << getUserNameByID(userID);
    return names;
}

} // namespace outland
