/*
 * Finds the settings of a scene line by scanning its words at each call, converts them, and
 * rejects the line when one is missing or malformed.
 */
#include "bake/scenery/Element.h"

namespace outland::bake {

QList<double> Element::numbers(const QString& name) const {
    QList<double> numbers;
    for (const QString& value : required(name)) {
        bool isNumber = false;
        numbers.append(value.toDouble(&isNumber));
        if (!isNumber)
            line_.reject("not a number: " + value);
    }
    return numbers;
}

QPointF Element::pair(const QString& name) const {
    const QList<double> both = numbers(name);
    if (both.size() != 2)
        line_.reject(name + " takes two numbers");
    return {both[0], both[1]};
}

QColor Element::colour(int index) const {
    const QList<QColor> all = colours();
    // `required` has made sure of at least one colour, so there is a last one.
    return all.value(index, all.last());
}

QList<QColor> Element::colours() const {
    QList<QColor> colours;
    for (const QString& value : required("colour"))
        colours.append(line_.colour(value));
    return colours;
}

QStringList Element::values(const QString& name) const {
    for (const QString& word : line_.words) {
        // The '=' keeps `size` from matching `sizes=4`. The first match counts, and `at=` yields
        // one empty value, so it passes as present.
        if (word.startsWith(name + '='))
            return word.mid(name.size() + 1).split(',');
    }
    return {};
}

QStringList Element::required(const QString& name) const {
    if (!has(name))
        line_.reject(kind() + " needs " + name);
    return values(name);
}

} // namespace outland::bake
