/*
 * Turns dates into fixed English text and back, and copies crash and kick records into and out of
 * CBOR maps. Texts are made and read in the C locale, so the device's language does not change
 * them. Each record writes the keys that it reads; counts are clamped on the way in, not on the
 * way out.
 */
#include "core/Penalties.h"

#include <QCborArray>
#include <QLocale>

namespace outland {
namespace {

constexpr QStringView kDateFormat = u"ddd MMM d yyyy";

// A missing or non-numeric value counts as 0, -3 becomes 0, and 5,000,000 becomes 1,000,000, so
// the cast to int cannot overflow.
int countOf(const QCborValue& value) {
    constexpr qint64 kMaxCount = 1'000'000; // Leaves room to count on and to multiply.
    return static_cast<int>(std::clamp<qint64>(value.toInteger(), 0, kMaxCount));
}

} // namespace

QString dateText(QDate date) {
    return QLocale::c().toString(date, kDateFormat);
}

// The sign is chosen apart from the digits: an offset of -25200 seconds gives -420 minutes, hence
// "GMT-0700", and half an hour behind still gets its minus although its hours are 0.
QString dateTimeText(const QDateTime& moment) {
    const int minutesAhead = moment.offsetFromUtc() / 60;
    const int minutes = std::abs(minutesAhead);
    return QLocale::c().toString(moment, u"ddd MMM d HH:mm:ss") +
           QString::asprintf(" GMT%c%02d%02d %d", minutesAhead < 0 ? '-' : '+', minutes / 60, minutes % 60,
                             moment.date().year());
}

QDateTime parseDateText(const QString& text) {
    QStringList words = text.split(u' ');
    if (words.size() != 6)
        return QLocale::c().toDate(text, kDateFormat.toString()).startOfDay();
    // After the time is taken out, the offset moves into place 3, hence the same index twice. "Mon
    // Jul 1 2024" is left, and the whole becomes "2024-07-01T12:00:00-0700".
    const QString time = words.takeAt(3);
    const QString offset = words.takeAt(3).mid(3);
    const QDate date = QLocale::c().toDate(words.join(u' '), kDateFormat.toString());
    return QDateTime::fromString(date.toString(Qt::ISODate) + u'T' + time + offset, Qt::ISODate);
}

CrashRecord CrashRecord::readFrom(const QCborMap& object) {
    return {countOf(object.value("crashCount")), object.value("crashLast").toString()};
}

void CrashRecord::writeTo(QCborMap& object) const {
    object.insert(QStringLiteral("crashCount"), crashCount);
    object.insert(QStringLiteral("crashLast"), crashLast);
}

KickRecord KickRecord::readFrom(const QCborMap& object) {
    return {object.value("kickArray").toVariant().toStringList(), object.value("lastKick").toString(),
            countOf(object.value("kickCount"))};
}

void KickRecord::writeTo(QCborMap& object) const {
    object.insert(QStringLiteral("kickArray"), QCborArray::fromStringList(kickArray));
    object.insert(QStringLiteral("lastKick"), lastKick);
    object.insert(QStringLiteral("kickCount"), kickCount);
}

} // namespace outland
