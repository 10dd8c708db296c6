/*
 * Keeps the player's settings in one CBOR map, loaded once on construction and written back whole
 * by `flush`. The constructor repairs the map before anyone reads it. After that, simple values
 * pass through `set` and records write their own keys, both ending in a flush.
 */
#include "core/Settings.h"

#include "platform/Credentials.h"
#include "platform/LocalStores.h"

namespace outland {
namespace {

const QString kStoreName = QStringLiteral("QuellcrestOutland");
constexpr double kDefaultVolume = 0.5;

} // namespace

Settings::Settings(LocalStores& stores, Credentials& credentials)
    : stores_(stores), content_(stores.load(StoreSpace::Application, kStoreName)) {
    // `take` drops the key from the map in memory; the stored copy goes only with the flush below,
    // after `credentials` has received the password.
    if (const QString password = content_.take(QLatin1String("password")).toString(); !password.isEmpty())
        credentials.remember(playerName(), password);
    // Writing back what the getters return stores the defaults: a missing volume, or one of 1.7,
    // becomes 0.5.
    content_.insert(QLatin1String("soundFXVolume"), soundFXVolume());
    content_.insert(QLatin1String("musicVolume"), musicVolume());
    content_.insert(QLatin1String("enableMultiCore"), enableMultiCore());
    content_.insert(QLatin1String("calloutBomberPumpZone"), false);
    content_.insert(QLatin1String("calloutBomberDropZone"), false);
    flush();
}

// A stored false is a choice and is returned as one; a missing value is not a bool and gives none.
std::optional<bool> Settings::newsletter() const {
    const QCborValue choice = value("newsletter");
    return choice.isBool() ? std::optional(choice.toBool()) : std::nullopt;
}

void Settings::setCrashRecord(const CrashRecord& record) {
    record.writeTo(content_);
    flush();
}

void Settings::setKickRecord(const KickRecord& record) {
    record.writeTo(content_);
    flush();
}

// A value out of range is replaced, not clamped: 1.5 gives 0.5, not 1. NaN fails both comparisons
// and gives 0.5 too.
double Settings::volume(const char* key) const {
    const double stored = value(key).toDouble(kDefaultVolume);
    return stored >= 0 && stored <= 1 ? stored : kDefaultVolume;
}

void Settings::set(const char* key, const QCborValue& newValue) {
    if (value(key) == newValue)
        return;
    content_.insert(QLatin1String(key), newValue);
    flush();
}

void Settings::flush() {
    stores_.flush(StoreSpace::Application, kStoreName, content_);
}

} // namespace outland
