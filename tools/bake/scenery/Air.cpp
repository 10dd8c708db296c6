/*
 * Paints the sky and what hangs in it straight onto the canvas. Sky, stars and glows use a
 * painter; clouds and plumes work out each pixel from noise and blend it over what is there, so
 * the order of the calls decides what covers what. Random draws come from the canvas, and their
 * order shapes the result.
 */
#include "bake/scenery/Brushes.h"

#include <QPainter>

namespace outland::bake {

void paintSky(Canvas& canvas, const Element& sky) {
    const QList<QColor> colours = sky.colours();
    QLinearGradient gradient(0, 0, 0, sky.number("to"));
    // Three colours land at 0, 0.5 and 1. The lower bound of 1 lets a single colour stand at 0
    // without a division by zero.
    for (int index = 0; index < colours.size(); ++index)
        gradient.setColorAt(index / std::max(1.0, colours.size() - 1.0), colours[index]);
    QPainter(&canvas.image).fillRect(canvas.image.rect(), gradient);
}

void paintStars(Canvas& canvas, const Element& stars) {
    QPainter painter(&canvas.image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(235, 240, 255));
    const double horizon = stars.number("to");
    for (double left = stars.number("count"); left > 0; --left) {
        // Braces fix the order of the two draws from left to right, which a call in round brackets
        // would not.
        const QPointF at{canvas.random.uniform(0, kWidth), canvas.random.uniform(0, horizon)};
        const double radius = 0.5 + 1.4 * std::pow(canvas.random.uniform(), 6);
        painter.setOpacity(1 - at.y() / horizon);
        painter.drawEllipse(at, radius, radius);
    }
}

void addGlow(Canvas& canvas, QPointF centre, QPointF reach, QColor colour) {
    const double strength = colour.alphaF();
    QRadialGradient gradient(0, 0, 1);
    // The light fades to nothing at the rim, so the square filled below shows no corners. Halfway
    // out, 0.5 to the power 2.2 leaves 22% of the strength.
    for (int step = 0; step <= 16; ++step) {
        colour.setAlphaF(static_cast<float>(strength * std::pow(1 - step / 16.0, 2.2)));
        gradient.setColorAt(step / 16.0, colour);
    }
    QPainter painter(&canvas.image);
    painter.setCompositionMode(QPainter::CompositionMode_Screen);
    painter.translate(centre);
    painter.scale(reach.x(), reach.y());
    painter.fillRect(QRectF(-1, -1, 2, 2), gradient);
}

void paintGlow(Canvas& canvas, const Element& glow) {
    const QPointF centre = glow.pair("at");
    addGlow(canvas, centre, glow.pair("size"), glow.colour());
    if (!glow.has("disc"))
        return;
    const double radius = glow.number("disc");
    // Has to finish before the painter below opens, as an image takes only one painter at a time.
    addGlow(canvas, centre, QPointF(3.5, 3.5) * radius, glow.colour(1));
    QPainter painter(&canvas.image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow.colour(1));
    painter.drawEllipse(centre, radius, radius);
}

void paintClouds(Canvas& canvas, const Element& clouds) {
    const Noise noise = canvas.newNoise();
    const QPointF rows = clouds.pair("rows");
    const double cover = clouds.number("cover");
    const double softness = clouds.number("soft", 0.3);
    const double opacity = clouds.colour().alphaF();
    const Paint body = clouds.colour();
    const Paint underside = clouds.colour(1);
    canvas.shade(rowsBetween(rows.x(), rows.y()), [&](int x, int y, Paint behind) {
        const double offCentre = std::abs(2 * (y - rows.x()) / (rows.y() - rows.x()) - 1);
        // Dividing by 620 across but 85 down stretches the noise into streaks, which climb 4 px in
        // every 100 to the right.
        const double across = x / 620.0;
        const double down = (y + x * 0.04) / 85;
        const double density = noise.fractal(across, down, 5) + cover - 0.5 - 0.5 * offCentre * offCentre;
        if (density <= 0)
            return behind;
        // Positive where the cloud is thicker just above than just below, which marks its
        // underside.
        const double thinningDown = noise.fractal(across, down - 0.1, 3) - noise.fractal(across, down + 0.1, 3);
        return behind.towards(body.towards(underside, smoothStep(-0.2, 0.3, thinningDown)),
                              opacity * smoothStep(0, softness, density) * smoothStep(1, 0.5, offCentre));
    });
}

void paintPlume(Canvas& canvas, const Element& plume) {
    const Noise noise = canvas.newNoise();
    const QPointF root = plume.pair("from");
    const QPointF span = plume.pair("to") - root;
    const double width = plume.number("width");
    const double rise = plume.number("rise", 0.6);
    const double sun = plume.number("sun", -1);
    const double opacity = plume.colour().alphaF();
    const Paint shadow = plume.colour();
    const Paint lit = plume.colour(1);
    const Paint glow = plume.colour(2);
    const double swirl = std::min(width * 0.55, 150.0);

    // Two widths to each side match the cut-off at an `aside` of 2. Normalizing lets the plume end
    // above its root.
    const QRectF area = QRectF(root, root + span).normalized().adjusted(-2 * width, 0, 2 * width, 0);
    canvas.shade(area, [&](int x, int y, Paint behind) {
        const double along = std::clamp((y - root.y()) / span.y(), 0.0, 1.0);
        // With a `rise` of 0.6 the plume has gone only 0.35 of the way across at half its height.
        const double middle = root.x() + span.x() * along * (1 - rise + rise * along);
        const double aside = (x - middle) / (width * (0.12 + 0.88 * along));
        if (std::abs(aside) > 2)
            return behind;
        const double swelling = noise.billow(x / swirl, y / swirl, 5);
        const double density = 0.9 - std::abs(aside) + 0.6 * swelling;
        // Compares with a sample a little higher and towards the sun; where that is lower, the
        // billow faces the light.
        const double facing = swelling - noise.billow(x / swirl + 0.07 * sun, y / swirl - 0.06, 5);
        const double light = smoothStep(-1.1, 1.3, 1.5 * facing + 0.45 * swelling + 0.7 * sun * aside);
        const Paint smoke = shadow.towards(lit, light).towards(glow, std::pow(1 - along, 3.5) * (1 - 0.3 * light));
        const double ends = smoothStep(0, 0.02, along) * smoothStep(1, 0.65, along + 0.1 * std::abs(swelling));
        // The edge is crisp at the root, 0.12 wide, and loosens to 0.67 at the far end.
        return behind.towards(smoke, opacity * ends * smoothStep(0, 0.12 + 0.55 * along, density));
    });
}

} // namespace outland::bake
