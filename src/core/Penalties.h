#pragma once

#include <QCborMap>
#include <QDateTime>
#include <QStringList>

// What a player has on record. An account's player object and the settings store hold it under the same keys.

namespace outland {

/// As in "Mon Jul 1 2024".
QString dateText(QDate date);

/// As in "Mon Jul 1 12:00:00 GMT-0700 2024".
QString dateTimeText(const QDateTime& moment);

/// The moment that either text names, a date standing for the start of that day; invalid for any other text.
QDateTime parseDateText(const QString& text);

/// The player's own aircraft collisions.
struct CrashRecord {
    int crashCount = 0;
    QString crashLast; ///< A `dateTimeText`, or empty.

    static CrashRecord readFrom(const QCborMap& object);
    void writeTo(QCborMap& object) const;
};

/// The rooms from which the player was removed.
struct KickRecord {
    QStringList kickArray;
    QString lastKick; ///< A `dateText`, or empty.
    int kickCount = 0;

    static KickRecord readFrom(const QCborMap& object);
    void writeTo(QCborMap& object) const;
};

} // namespace outland
