#pragma once

#include <QString>

#include <array>

namespace outland {

/// Every sound of the game.
enum class Sound {
    CutTeam,
    HelicopterDropWater,
    HelicopterFlying,
    HelicopterPumpWater,
    HoseTeam,
    FireBoat,
    Run,
    WaterBomberDropWater,
    WaterBomberPumpZone,
    Bulldozer,
    Engine,
    BrushTruck,
    Fire1,
    Fire2,
    Crash,
    Music,
    Zombie,
    Scream,
    GoGoGo,
    Explosion,
};

/// A sound's name in the sound library, and the key of the asset that holds it.
struct SoundEntry {
    const char* name;
    const char* asset;
};

/// In the order of `Sound`.
inline constexpr std::array<SoundEntry, 20> kSounds{{
    {"CutTeam", "SoundCutTeam"},
    {"HelicopterDropWater", "SoundHelicopterDropWater"},
    {"HelicopterFlying", "SoundHelicopterFlying"},
    {"HelicopterPumpWater", "SoundHelicopterPumpWater"},
    {"HoseTeam", "SoundHoseTeam"},
    {"FireBoat", "SoundFireBoat"},
    {"Run", "SoundRun"},
    {"WaterBomberDropWater", "SoundWaterBomber"},
    {"WaterBomberPumpZone", "SoundBomberPumpZone"},
    {"Bulldozer", "SoundBulldozer"},
    {"Engine", "SoundEngine"},
    {"BrushTruck", "SoundBrushTruck"},
    {"Fire1", "SoundFire1"},
    {"Fire2", "SoundFire2"},
    {"Crash", "SoundCrash"},
    {"Music", "SoundMusic"},
    {"Zombie", "SoundZombie"},
    {"Scream", "SoundScream"},
    {"GoGoGo", "SoundGoGoGo"},
    {"Explosion", "SoundExplosion"},
}};

inline QString nameOf(Sound sound) {
    return QString::fromLatin1(kSounds[static_cast<std::size_t>(sound)].name);
}

} // namespace outland
