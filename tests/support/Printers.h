/*
 * Overloads that GoogleTest finds by argument-dependent lookup, which is why they stand in the
 * global namespace, beside Qt's types, and not in the tests' own.
 */
#pragma once

#include <QPointF>
#include <QRect>
#include <QString>

#include <ostream>

// How failed expectations show Qt's value types.

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QPointF& point, std::ostream* out) {
    *out << '(' << point.x() << ", " << point.y() << ')';
}

inline void PrintTo(const QRect& rect, std::ostream* out) {
    *out << rect.width() << 'x' << rect.height() << " at (" << rect.x() << ", " << rect.y() << ')';
}
