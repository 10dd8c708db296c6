#pragma once

#include "bake/atlas/Element.h"

#include <QImage>

namespace outland::bake {

/// The definitions that drawings refer to, by id.
using Parts = QMap<QString, Element>;

/// Which form of a drawing to render, and how large.
struct Look {
    QSizeF size;        ///< Of the picture, in map pixels.
    double density = 4; ///< Picture pixels to a map pixel.
    double zoom = 1;
    double outline = 0; ///< Width of the dark line round the body, in map pixels.
    bool hasRim = false;
    bool isNight = false;
    int frame = 0;
};

/// Renders a drawing centred on its origin. assets/atlas/README.md describes what a drawing may say beyond SVG.
QImage render(const Element& drawing, const Parts& parts, const Look& look);

} // namespace outland::bake
