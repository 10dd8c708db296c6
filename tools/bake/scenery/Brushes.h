#pragma once

#include "bake/scenery/Canvas.h"
#include "bake/scenery/Element.h"

// What a scene is painted with. Positions and sizes are in the picture's pixels.
namespace outland::bake {

/// `colour`s spread evenly from the top down to the row `to`.
void paintSky(Canvas& canvas, const Element& sky);

/// `count` stars that thin out towards the row `to`.
void paintStars(Canvas& canvas, const Element& stars);

/// Light `at` a point; `size` is its reach across and down. With a `disc` radius it is the sun or the moon.
void paintGlow(Canvas& canvas, const Element& glow);
void addGlow(Canvas& canvas, QPointF centre, QPointF reach, QColor colour);

/// Streaks of cloud or mist within `rows`, `colour`ed body and underside; `cover` runs from 0 to 1.
void paintClouds(Canvas& canvas, const Element& clouds);

/// Smoke or spray that widens `from` a point `to` another, up to `width`. It sets out vertically by the share `rise`.
/// `colour` is its shadow, its lit side and its root.
void paintPlume(Canvas& canvas, const Element& plume);

/// Land under a `crest` of evenly spaced heights, made `rough`. `colour` is the crest, the haze `depth` below it and,
/// optionally, the faces that the light from the side `sun` (-1 or 1) falls on. `trees` is their height.
void paintRidge(Canvas& canvas, const Element& ridge);

/// Single conifers `at` columns of the last ridge, with their `size`s; `bare` ones have burnt.
void paintPines(Canvas& canvas, const Element& pines);

/// Water from the row `at` down, mirroring what is above.
void paintLake(Canvas& canvas, const Element& lake);

/// Flames of a `size` across `columns` of the last ridge, wandering down its face by up to `drop`.
void paintFire(Canvas& canvas, const Element& fire);

/// `count` sparks scattered about a point `at`, within `size`.
void paintSparks(Canvas& canvas, const Element& sparks);

/// The drawing `name`, `size` wide (negative to mirror it), centred `at` a point or standing `on` a column of the last
/// ridge, tilted by `turn` degrees.
void paintFigure(Canvas& canvas, const Element& figure);

} // namespace outland::bake
