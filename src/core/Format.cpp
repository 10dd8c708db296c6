#include "core/Format.h"

#include "core/Geometry.h"

namespace outland {

QString formatTime(double seconds) {
    const int whole = std::max(0, floorToInt(seconds));
    return QString::asprintf("%d:%02d:%02d", whole / 3600, whole / 60 % 60, whole % 60);
}

QString formatNumber(double value, QLocale locale) {
    // The "C" locale, which a bare system has, would leave the separators out.
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    return locale.toString(floorToInt(std::trunc(value)));
}

} // namespace outland
