#pragma once

#include "bake/Script.h"

#include <QPointF>

namespace outland::bake {

/// One line of a scene: the kind of thing to paint, then its settings as "name=value" or "name=value,value,...".
class Element {
public:
    explicit Element(Line line) : line_(std::move(line)) {}

    const Line& line() const { return line_; }
    const QString& kind() const { return line_.words.first(); }

    bool has(const QString& name) const { return !values(name).isEmpty(); }
    QString text(const QString& name) const { return required(name).first(); }
    double number(const QString& name) const { return numbers(name).first(); }
    double number(const QString& name, double fallback) const { return has(name) ? number(name) : fallback; }
    QList<double> numbers(const QString& name) const;

    /// A position, or else the two ends of a range.
    QPointF pair(const QString& name) const;

    /// One of the setting "colour"; past their end, the last.
    QColor colour(int index = 0) const;
    QList<QColor> colours() const;

private:
    QStringList values(const QString& name) const;
    QStringList required(const QString& name) const;

    Line line_;
};

} // namespace outland::bake
