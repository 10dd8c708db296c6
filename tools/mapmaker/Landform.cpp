#include "Noise.h"
#include "mapmaker/Country.h"
#include "mapmaker/Drainage.h"

namespace outland {
namespace {

constexpr int kErosionSteps = 24;

/// The nodes that must drain through a point before it begins to sink into a valley.
constexpr double kValleyCatchment = 30;

/// The water rises by this much once the valleys are worn, and turns their mouths into inlets.
constexpr double kFloodHeight = 9;

/// Cliffs follow contours this far apart, and are at most this high.
constexpr double kCliffSpacing = 330;
constexpr double kCliffHeight = 170;

/// Valleys are worn into a lattice. It is coarser on a larger map, whose mountains come out larger too.
double cellsPerNode(const MapPlan& plan) {
    return 1.6 + std::max(plan.size.width(), plan.size.height()) / 260.0;
}

QPointF wander(const Noise& noise, QPointF at, double wavelength) {
    at /= wavelength;
    return {noise.fractal(at.x(), at.y(), 4), noise.fractal(at.y() + 31.4, at.x() - 27.1, 4)};
}

/// The plan's sketch on the lattice, with its outlines frayed.
Field<double> ruggednessOf(const MapPlan& plan) {
    const Noise noise(plan.seed);
    const QSize nodes = plan.size / cellsPerNode(plan) + QSize(1, 1);
    const double marksAcross = double(plan.sketch.size().width()) / nodes.width();
    const double marksDown = double(plan.sketch.size().height()) / nodes.height();
    return makeField(nodes, [&](QPoint node) {
        const QPointF mark(node.x() * marksAcross - 0.5, node.y() * marksDown - 0.5);
        const QPointF fray = 0.5 * wander(noise, mark, 2.3) + 0.22 * wander(noise, mark, 0.8);
        const double ruggedness = 0.7 + sample(plan.sketch, mark + fray);
        // People settle on level ground.
        return std::lerp(ruggedness, std::min(ruggedness, 0.3), plan.settlementAt(QPointF(node) * cellsPerNode(plan)));
    });
}

/// Lets rivers and uplift come to terms: the ground rises from the water along each stream, steeply where the country
/// is rugged and gently where much water runs.
Field<double> erode(const Field<double>& ruggedness, double spacing, const Noise& noise) {
    Field<double> height = makeField(ruggedness.size(), [&](QPoint at) {
        const double bumps = 1.2 + noise.fractal(at.x() / 9.0, at.y() / 9.0, 3);
        return ruggedness[at] * (ruggedness[at] > 0 ? 25 * std::max(0.1, bumps) : 8);
    });
    for (int step = 0; step < kErosionSteps; ++step) {
        const Drainage drainage(height);
        Field<double> balanced = height;
        for (const QPoint at : drainage.goingUphill) {
            const QPoint outlet = drainage.outlet[at];
            const double run = spacing * std::sqrt((at - outlet).manhattanLength());
            const double slope =
                (2.4 + 1.8 * ruggedness[at]) / std::sqrt(1 + drainage.catchment[at] / kValleyCatchment);
            balanced[at] = std::max(0.0, balanced[outlet]) + slope * run;
        }
        // Creep rounds off the steps that are left where two basins meet.
        const Field<double> crept = blurred(height, 1);
        for (const QPoint at : drainage.goingUphill)
            height[at] = std::max(0.1, 0.6 * height[at] + 0.15 * crept[at] + 0.25 * balanced[at]);
    }
    return height;
}

/// Gathers part of a slope's rise into a step at the nearest cliff contour.
double withCliffs(double height, double share) {
    const double fromContour = std::remainder(height, kCliffSpacing);
    const double step = 2 * smoothStep(-14, 14, fromContour) - 1 - fromContour / (kCliffSpacing / 2);
    return height + share * smoothStep(0, kCliffSpacing / 2, height) * step * kCliffHeight / 2;
}

} // namespace

Field<double> shapeLand(const MapPlan& plan) {
    const Noise noise(plan.seed + 1);
    const Field<double> ruggedness = ruggednessOf(plan);
    const Field<double> eroded = erode(ruggedness, cellsPerNode(plan), noise);
    return makeField(plan.size, [&](QPoint at) {
        // Streams on a lattice run straight; bending the lattice makes them wind.
        const QPointF node = (at + 5 * wander(noise, at, 42)) / cellsPerNode(plan);
        const double height = sample(eroded, node) - kFloodHeight;
        if (height <= 0)
            return 0.0;
        const double outcrop = noise.fractal(at.x() / 48.0, at.y() / 48.0, 3) + sample(ruggedness, node) / 13;
        return withCliffs(height, smoothStep(0.55, 0.95, outcrop) * smoothStep(100, 200, height));
    });
}

} // namespace outland
