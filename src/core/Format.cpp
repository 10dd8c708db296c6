#include "core/Format.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

namespace outland {

QString formatTime(double seconds) {
    // The clock counts whole seconds in 32 unsigned bits; a time outside that range shows its nearer end.
    constexpr double kLongestSeconds = std::numeric_limits<std::uint32_t>::max();
    const auto whole =
        static_cast<std::uint32_t>(std::isnan(seconds) ? 0 : std::clamp(std::floor(seconds), 0.0, kLongestSeconds));
    return QString::asprintf("%u:%02u:%02u", whole / 3600, whole / 60 % 60, whole % 60);
}

QString formatNumber(double value, QLocale locale) {
    // The "C" locale, which a bare system has, would leave the separators out.
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    // Cut toward zero to what an int holds; not a number counts as 0.
    const double whole = std::isnan(value) ? 0 : std::clamp(std::trunc(value), double(INT_MIN), double(INT_MAX));
    return locale.toString(static_cast<int>(whole));
}

} // namespace outland
