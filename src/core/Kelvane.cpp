#include "core/Kelvane.h"

namespace outland {

void Kelvane::setActive(bool isActive) {
    isActive_ = isActive;
    if (!isActive)
        sounds_.stopAll();
}

void Kelvane::playEffect(Sound sound, Playback playback) {
    playback.volume *= soundFXVolume();
    if (isActive_)
        sounds_.play(nameOf(sound), playback);
}

void Kelvane::playMusic() {
    if (isActive_ && musicVolume() > 0)
        sounds_.play(nameOf(Sound::Music), {.volume = musicVolume()});
}

} // namespace outland
