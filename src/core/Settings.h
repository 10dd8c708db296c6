#pragma once

#include "core/Penalties.h"

#include <optional>

namespace outland {

class Credentials;
class LocalStores;

/// What the device keeps of its player from run to run. Every change is flushed at once. It never holds a password.
class Settings {
public:
    /// Fills in defaults, resets the hint flags, and moves a password that an earlier version left in the store to
    /// `credentials`.
    Settings(LocalStores& stores, Credentials& credentials);

    QString playerName() const { return value("playerName").toString(); }
    void setPlayerName(const QString& name) { set("playerName", name); }

    QString email() const { return value("email").toString(); }
    void setEmail(const QString& email) { set("email", email); }

    /// None until the player has registered on this device.
    std::optional<bool> newsletter() const;
    void setNewsletter(bool isWanted) { set("newsletter", isWanted); }

    /// 0 to 1.
    double soundFXVolume() const { return volume("soundFXVolume"); }
    void setSoundFXVolume(double volume) { set("soundFXVolume", volume); }

    /// 0 to 1.
    double musicVolume() const { return volume("musicVolume"); }
    void setMusicVolume(double volume) { set("musicVolume", volume); }

    bool enableMultiCore() const { return value("enableMultiCore").toBool(); }
    void setEnableMultiCore(bool isEnabled) { set("enableMultiCore", isEnabled); }

    /// Whether the player has set a pump zone in this run, and so needs the hint no more.
    bool calloutBomberPumpZone() const { return value("calloutBomberPumpZone").toBool(); }
    void setCalloutBomberPumpZone(bool isDone) { set("calloutBomberPumpZone", isDone); }

    CrashRecord crashRecord() const { return CrashRecord::readFrom(content_); }
    void setCrashRecord(const CrashRecord& record);

    KickRecord kickRecord() const { return KickRecord::readFrom(content_); }
    void setKickRecord(const KickRecord& record);

private:
    QCborValue value(const char* key) const { return content_.value(QLatin1String(key)); }
    double volume(const char* key) const;
    void set(const char* key, const QCborValue& value);
    void flush();

    LocalStores& stores_;
    QCborMap content_;
};

} // namespace outland
