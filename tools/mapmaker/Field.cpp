/*
 * Reads a field between its points and blurs it, both through nearest(), so the values at the edge
 * repeat outwards and no lookup leaves the field.
 */
#include "mapmaker/Field.h"

#include <array>

namespace outland {
namespace {

/// The weights of a quadratic B-spline for the nearest point and its two neighbours.
std::array<double, 3> weightsAt(double offset) {
    // The three add up to 1, so level ground stays level: 1/8, 3/4, 1/8 at offset 0, and 0, 1/2,
    // 1/2 at 0.5.
    return {(0.5 - offset) * (0.5 - offset) / 2, 0.75 - offset * offset, (0.5 + offset) * (0.5 + offset) / 2};
}

Field<double> averagedAlong(const Field<double>& field, QPoint step, int radius) {
    Field<double> average(field.size());
    const double share = 1.0 / (2 * radius + 1);
    field.forEach([&](QPoint at) {
        if (field.contains(at - step)) {
            // The window slides by one point: one value enters, one leaves. This needs forEach to
            // go by rows from the top left.
            const double change = field.nearest(at + step * radius) - field.nearest(at - step * (radius + 1));
            average[at] = average[at - step] + change * share;
            return;
        }
        for (int offset = -radius; offset <= radius; ++offset)
            average[at] += field.nearest(at + step * offset) * share;
    });
    return average;
}

} // namespace

double sample(const Field<double>& field, QPointF at) {
    const QPoint middle = at.toPoint();
    const auto across = weightsAt(at.x() - middle.x());
    const auto down = weightsAt(at.y() - middle.y());
    double sum = 0;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x)
            sum += across[x] * down[y] * field.nearest(middle + QPoint(x - 1, y - 1));
    }
    return sum;
}

Field<double> blurred(Field<double> field, int radius) {
    // Two passes each way weight near points more than far ones. Radius 9 gives windows of 11
    // points.
    for (const QPoint step : {QPoint(1, 0), QPoint(0, 1), QPoint(1, 0), QPoint(0, 1)})
        field = averagedAlong(field, step, (radius + 1) / 2);
    return field;
}

} // namespace outland
