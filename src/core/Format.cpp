#include "core/Format.h"

#include "core/Geometry.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace outland {

QString formatTime(double seconds) {
    const int whole = std::max(0, floorToInt(seconds));
    return QString::asprintf("%d:%02d:%02d", whole / 3600, whole / 60 % 60, whole % 60);
}

QString formatNumber(double value, QLocale locale) {
    // The "C" locale, which a bare system has, would leave the separators out.
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    // Cut toward zero to what an int holds; not a number counts as 0.
    const double whole = std::isnan(value) ? 0 : std::clamp(std::trunc(value), double(INT_MIN), double(INT_MAX));
    return locale.toString(static_cast<int>(whole));
}

} // namespace outland
