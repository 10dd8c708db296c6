#pragma once

#include "bake/sounds/Signal.h"

#include <QStringList>

namespace outland::bake {

/// Synthesises one effect from its layers, which assets/sounds/effects.txt explains.
Signal synthesise(double seconds, const QStringList& layers);

} // namespace outland::bake
