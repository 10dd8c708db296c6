/*
 * Paints flames along a stretch of the crest, and loose sparks. The line of the fire and its
 * vigour depend on the column alone, and glow and flames share both so that they agree. The glow
 * is laid down first, and the flames are shaded over it one column at a time.
 */
#include "bake/scenery/Brushes.h"

#include <QPainter>

namespace outland::bake {

void paintFire(Canvas& canvas, const Element& fire) {
    const Noise noise = canvas.newNoise();
    const QPointF columns = fire.pair("columns");
    const double size = fire.number("size");
    const double drop = fire.number("drop", 0);
    const auto front = [&](double x) {
        // The absolute value keeps the fire from climbing above the crest; with no `drop` it burns
        // right on it.
        return canvas.crestAt(x) + drop * std::abs(0.3 + 1.3 * noise.fractal(x / 190, 3.3, 4));
    };
    const auto vigour = [&](double x) {
        const double toEnd = std::min(x - columns.x(), columns.y() - x);
        return smoothStep(0, 3 * size, toEnd) * std::max(0.05, 0.6 + noise.fractal(x / size / 2.2, 8.6, 3));
    };

    for (double x = columns.x(); x < columns.y(); x += size * 1.5)
        addGlow(canvas, {x, front(x)}, QPointF(7, 5) * size * vigour(x), QColor(255, 84, 16, 105));

    const Paint red(232, 58, 14);
    const Paint orange(255, 150, 30);
    const Paint yellow(255, 238, 160);
    for (int column = qRound(columns.x()); column < columns.y(); ++column) {
        const double foot = front(column);
        // Vigour falls to 0 at both ends, so the lower bound of 1 saves the division below from a
        // zero.
        const double height = std::max(1.0, size * vigour(column));
        canvas.shade(QRectF(column, foot - 2.5 * height, 1, 3 * height), [&](int x, int y, Paint behind) {
            const double up = (foot - y) / height;
            const double sway = 0.7 * noise.fractal(x / size * 1.5, y / size * 2.2, 2) + 0.5 * y / size;
            const double tongues = noise.fractal(x / size * 4.5 + sway * 1.6, y / size * 1.3, 3);
            // Without the noise, heat is 1 at the foot, 0.575 half a flame height up and 0 a fifth
            // below the foot, so the lower edge is sharp.
            const double heat = 1 - (up < 0 ? -5 * up : up * 0.85) + tongues * (0.45 + 0.55 * std::abs(up));
            const Paint flame = red.towards(orange, smoothStep(0.15, 0.6, heat));
            return behind.towards(flame.towards(yellow, smoothStep(0.6, 1.15, heat)), smoothStep(0, 0.3, heat));
        });
    }
}

void paintSparks(Canvas& canvas, const Element& sparks) {
    Random& random = canvas.random;
    const QPointF centre = sparks.pair("at");
    const QPointF reach = sparks.pair("size");
    // The difference of two draws favours values near 0, so the sparks crowd round the centre.
    const auto scatter = [&] { return random.uniform() - random.uniform(); };
    for (double left = sparks.number("count"); left > 0; --left) {
        const QPointF at = centre + QPointF{scatter() * reach.x(), scatter() * reach.y()};
        const double size = 1 + 2.4 * std::pow(random.uniform(), 3);
        addGlow(canvas, at, QPointF(5, 5) * size, QColor(255, 96, 16, 170));
        QPainter painter(&canvas.image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(255, random.randomizeNumber(150, 225), 90), size, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(at, at + QPointF{random.uniform(0, 2.5), -random.uniform(0.5, 2.5)} * size);
    }
}

} // namespace outland::bake
