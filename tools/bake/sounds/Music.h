#pragma once

#include "bake/sounds/Signal.h"

#include <QStringList>

namespace outland::bake {

/// Plays a score, which assets/sounds/music.txt explains, in stereo.
std::vector<Signal> perform(const QStringList& score);

} // namespace outland::bake
