#pragma once

#include <QLocale>
#include <QString>

namespace outland {

/// Whole seconds as H:MM:SS.
QString formatTime(double seconds);

/// The whole part of a number, with the locale's grouping separators.
QString formatNumber(double value, QLocale locale = {});

} // namespace outland
