#pragma once

#include "core/Sound.h"
#include "platform/SoundLibrary.h"

namespace outland {

/// What holds for the whole application: whether it is in the foreground, and how loud it is.
class Kelvane {
public:
    static constexpr double masterVolume = 1;

    explicit Kelvane(SoundLibrary& sounds) : sounds_(sounds) {}

    bool isActive() const { return isActive_; }

    /// Leaving the foreground silences the game until it is back.
    void setActive(bool isActive);

    double soundFXVolume() const { return soundFXVolume_; }
    double musicVolume() const { return musicVolume_; }

    /// Plays an effect, with the playback's volume as a share of the effects volume.
    void playEffect(Sound sound, Playback playback = {});
    void playMusic();
    void stop(Sound sound) { sounds_.stop(nameOf(sound)); }

    SoundLibrary& sounds() { return sounds_; }

private:
    SoundLibrary& sounds_;
    bool isActive_ = true;
    double soundFXVolume_ = 0.5;
    double musicVolume_ = 0.5;
};

} // namespace outland
