/*
 * Keeps a player's kicks and crashes in the signed-in player object where it has the fields for
 * them, and in the device settings otherwise; display options live in the object alone. A sign-in
 * hands its object to adopt, which fills the gaps of a registered player's, drops expired
 * penalties, and saves it only if that changed something. Until then kicks and crashes go to the
 * device, and setting an option does nothing.
 */
#include "connections/PlayerAccount.h"

#include "core/Room.h"
#include "core/Settings.h"
#include "platform/Clock.h"
#include "service/ServiceClient.h"

namespace outland {
namespace {

// A kick is dated without its hour, so it is forgiven once the next day has begun.
constexpr qint64 kKickMemorySeconds = 24 * 60 * 60;
constexpr qint64 kCrashMemorySeconds = 60 * 60;

} // namespace

void PlayerAccount::adopt(PlayerObject object, const Membership& player) {
    const PlayerObject loaded = object;
    if (player.isRegistered)
        complete(object, player.playerName);
    expireKicks(object);
    expireCrashes(object);
    if (object != loaded)
        client_.savePlayerObject(object);
    playerObject_ = std::move(object);
    emit optionsChanged();
}

void PlayerAccount::complete(PlayerObject& object, const QString& playerName) const {
    object.userType = object.userType.value_or(UserType::PLAYER);
    object.playername = object.playername.value_or(playerName);
    object.isSmokejumperBacker = object.isSmokejumperBacker.value_or(false);
    // recordKick picks the object by whether it has a kickArray, so filling it here moves a
    // registered player's later kicks from the device to the account.
    if (!object.kickArray) {
        object.kickArray = QStringList();
        object.lastKick = QString();
        object.kickCount = 0;
    }
    if (!object.newsletter) {
        object.email = settings_.email();
        object.newsletter = settings_.newsletter();
    }
    object.showElevationLines = object.showElevationLines.value_or(true);
    object.showImpassableTerrain = object.showImpassableTerrain.value_or(true);
}

void PlayerAccount::expireKicks(PlayerObject& object) {
    // The date and the rooms are forgotten but not the count: a kickCount of 3 stays 3, and the
    // next kick makes it 4.
    if (isOlderThan(object.lastKick.value_or(QString()), kKickMemorySeconds)) {
        object.lastKick = QString();
        object.kickArray = QStringList();
    }
    if (const KickRecord kicks = settings_.kickRecord(); isOlderThan(kicks.lastKick, kKickMemorySeconds))
        settings_.setKickRecord({.kickCount = kicks.kickCount});
}

void PlayerAccount::expireCrashes(PlayerObject& object) {
    // crashLast ends up empty rather than absent, so crashRecord and recordCrash go on using the
    // object.
    if (isOlderThan(object.crashLast.value_or(QString()), kCrashMemorySeconds)) {
        object.crashLast = QString();
        object.crashCount = 0;
    }
    if (isOlderThan(settings_.crashRecord().crashLast, kCrashMemorySeconds))
        settings_.setCrashRecord({});
}

// A date that does not parse is never old, so its record stays as it is. The comparison is strict:
// a crash at 10:00:00 still counts at 11:00:00 and is forgiven just after.
bool PlayerAccount::isOlderThan(const QString& dateText, qint64 seconds) const {
    const QDateTime moment = parseDateText(dateText);
    return moment.isValid() && moment.addSecs(seconds) < clock_.now();
}

void PlayerAccount::setOption(std::optional<bool> PlayerObject::*option, bool isOn) {
    if (!playerObject_)
        return;
    (*playerObject_).*option = isOn;
    client_.savePlayerObject(*playerObject_);
    emit optionsChanged();
}

// Both places are asked, since a kick recorded on the device stays there after a sign-in.
bool PlayerAccount::wasKickedFrom(const QString& roomID) const {
    return (playerObject_ && playerObject_->kickArray && playerObject_->kickArray->contains(roomID)) ||
           settings_.kickRecord().kickArray.contains(roomID);
}

void PlayerAccount::recordKick(const QString& roomID) {
    const QString today = dateText(clock_.now().date());
    if (playerObject_ && playerObject_->kickArray) {
        playerObject_->kickArray->append(roomID);
        playerObject_->lastKick = today;
        playerObject_->kickCount = playerObject_->kickCount.value_or(0) + 1;
        client_.savePlayerObject(*playerObject_);
    } else {
        const KickRecord kicks = settings_.kickRecord();
        settings_.setKickRecord({kicks.kickArray + QStringList{roomID}, today, kicks.kickCount + 1});
    }
}

CrashRecord PlayerAccount::crashRecord() const {
    if (playerObject_ && playerObject_->crashLast)
        return {playerObject_->crashCount.value_or(0), *playerObject_->crashLast};
    return settings_.crashRecord();
}

// Counts on from the record that crashRecord reads, and writes back to the same place.
void PlayerAccount::recordCrash() {
    const CrashRecord crashes{crashRecord().crashCount + 1, dateTimeText(clock_.now())};
    if (playerObject_ && playerObject_->crashLast) {
        playerObject_->crashCount = crashes.crashCount;
        playerObject_->crashLast = crashes.crashLast;
        client_.savePlayerObject(*playerObject_);
    } else {
        settings_.setCrashRecord(crashes);
    }
}

} // namespace outland
