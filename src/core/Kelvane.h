#pragma once

#include "core/MapList.h"
#include "core/Settings.h"
#include "core/Sound.h"
#include "platform/SoundLibrary.h"

namespace outland {

/// What holds for the whole application: whether it is in the foreground, how loud it is, what the device keeps.
class Kelvane {
public:
    static constexpr double masterVolume = 1;

    Kelvane(SoundLibrary& sounds, LocalStores& stores, Credentials& credentials);

    Settings& settings() { return settings_; }
    MapList& listOfOriginalMaps() { return listOfOriginalMaps_; }
    MapList& listOfPublicMaps() { return listOfPublicMaps_; }
    MapList& listOfPersonalMaps() { return listOfPersonalMaps_; }

    bool isActive() const { return isActive_; }

    /// Leaving the foreground silences the game until it is back.
    void setActive(bool isActive);

    double soundFXVolume() const { return settings_.soundFXVolume(); }
    double musicVolume() const { return settings_.musicVolume(); }
    bool enableMultiCore() const { return settings_.enableMultiCore(); }

    /// Plays an effect, with the playback's volume as a share of the effects volume.
    void playEffect(Sound sound, Playback playback = {});
    /// Like `playEffect`, also in the background: a player coming back must not miss that a unit died or crashed.
    void playEffectInAnyCase(Sound sound, Playback playback = {});
    void playMusic();
    void stop(Sound sound) { sounds_.stop(nameOf(sound)); }

    SoundLibrary& sounds() { return sounds_; }

private:
    SoundLibrary& sounds_;
    Settings settings_;
    MapList listOfOriginalMaps_;
    MapList listOfPublicMaps_;
    MapList listOfPersonalMaps_;
    bool isActive_ = true;
};

} // namespace outland
