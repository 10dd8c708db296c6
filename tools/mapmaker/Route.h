#pragma once

#include "mapmaker/Country.h"

namespace outland {

/// The line that a road takes through `stops`: round hills and water, and along the roads already there.
/// Its points are less than a cell apart.
QPolygonF surveyRoute(const Country& country, const QPolygonF& stops);

} // namespace outland
