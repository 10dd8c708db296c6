/*
 * Scales sounds by the volume settings and holds them back while the application is in the
 * background, except for effects that must be heard in any case.
 */
#include "core/Kelvane.h"

namespace outland {

// The names are the keys of the kept lists; under a changed name a saved list would no longer be
// found.
Kelvane::Kelvane(SoundLibrary& sounds, LocalStores& stores, Credentials& credentials)
    : sounds_(sounds), settings_(stores, credentials),
      listOfOriginalMaps_(stores, QStringLiteral("QuellcrestOutlandOriginalMapList")),
      listOfPublicMaps_(stores, QStringLiteral("QuellcrestOutlandPublicMapList")),
      listOfPersonalMaps_(stores, QStringLiteral("QuellcrestOutlandPersonalMapList")) {}

void Kelvane::setActive(bool isActive) {
    isActive_ = isActive;
    if (!isActive)
        sounds_.stopAll();
}

void Kelvane::playEffect(Sound sound, Playback playback) {
    // The copy is scaled, not the caller's playback: a share of 0.5 at an effects volume of 0.4
    // plays at 0.2.
    playback.volume *= soundFXVolume();
    if (isActive_)
        sounds_.play(nameOf(sound), playback);
}

void Kelvane::playEffectInAnyCase(Sound sound, Playback playback) {
    playback.volume *= soundFXVolume();
    sounds_.play(nameOf(sound), playback);
}

void Kelvane::playMusic() {
    if (isActive_ && musicVolume() > 0)
        sounds_.play(nameOf(Sound::Music), {.volume = musicVolume()});
}

} // namespace outland
