/*
 * Paints ridges, trees, lakes and figures onto a shared Canvas, and the order of the calls
 * matters. paintRidge stores its outline in canvas.crest, where the trees, pines and standing
 * figures that follow find their footing, so they stand on the ridge painted last. paintLake
 * mirrors what is already in the image above its shore and leaves out what is painted later.
 */
#include "bake/Bake.h"
#include "bake/scenery/Brushes.h"

#include <QPainter>
#include <QSvgRenderer>

namespace outland::bake {
namespace {

/// A Catmull-Rom curve through evenly spaced heights, `share` of the way across.
double curveThrough(const QList<double>& heights, double share) {
    // Heights of 0, 10, 10, 0 at a share of 0.5 give index 1 and t 0.5, and a result of 11.25, so
    // the curve can swing past its points. The list needs at least one height.
    const double position = share * static_cast<double>(heights.size() - 1);
    const int index = static_cast<int>(position);
    const double t = position - index;
    const auto at = [&](int offset) { return heights[std::clamp<qsizetype>(index + offset, 0, heights.size() - 1)]; };
    const double cubic = 3 * (at(0) - at(1)) + at(2) - at(-1);
    const double square = 2 * at(-1) - 5 * at(0) + 4 * at(1) - at(2);
    return at(0) + t * (at(1) - at(-1) + t * (square + t * cubic)) / 2;
}

/// A trunk with tiers of drooping boughs; the taller it is on the picture, the more tiers and twigs it shows.
void drawConifer(QPainter& painter, Random& random, QPointF foot, double height, bool isBare) {
    const QPointF top = foot + QPointF(random.uniform(-0.025, 0.025), -1) * height;
    const QPointF girth(height * 0.014, 0);
    painter.drawPolygon(QPolygonF({foot - girth, top, foot + girth}));

    // A leafy tree of height 100 gets 12 + 2 = 14, a bare one 6 + 2 = 8; the loop starts at 1 and
    // keeps the tip free.
    const int tiers = static_cast<int>(std::sqrt(height) * (isBare ? 0.6 : 1.25)) + 2;
    const double spread = (height + 30) * random.uniform(0.15, 0.21);
    const double thickness = height / tiers * (isBare ? 0.13 : 1.15);
    for (int tier = 1; tier < tiers; ++tier) {
        for (const double side : {-1, 1}) {
            const double down = 0.88 * (tier + random.uniform(-0.4, 0.4)) / tiers;
            const QPointF joint = top + (foot - top) * down;
            const double reach = spread * (0.06 + down) * random.uniform(isBare ? 0.15 : 0.65, 1.1);
            const QPointF out(side * reach, reach * random.uniform(0.2, 0.42));
            QPolygonF bough{joint - QPointF(0, thickness * 0.6), joint + out * 0.55, joint + out};
            const int twigs = isBare ? 0 : static_cast<int>(reach / 3.5);
            // The outline has reached the tip and now returns along the underside, odd twigs
            // hanging long and even ones short for a ragged fringe. A reach of 35 gives 10 twigs,
            // added from 9 down to 1.
            for (int twig = twigs - 1; twig > 0; --twig) {
                const double share = static_cast<double>(twig) / twigs;
                const double hang = (twig % 2 ? random.uniform(0.6, 1.2) : 0.3) * thickness * (1.15 - share);
                bough << joint + out * share + QPointF(twig % 2 * side * 4, hang);
            }
            painter.drawPolygon(bough << joint + QPointF(0, thickness * 0.7));
        }
    }
}

/// Rows of trees down a ridge's face, each a little nearer and a little deeper in the haze.
void plantForest(Canvas& canvas, const Element& ridge) {
    const Noise stands = canvas.newNoise();
    const double size = ridge.number("trees");
    const double depth = ridge.number("depth");
    const double clearings = ridge.number("gaps", 0.15) - 0.5;
    const Paint crest = ridge.colour();
    const Paint haze = ridge.colour(1);
    QPainter painter(&canvas.image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Rows go from the crest downward, so nearer trees cover those behind. The size must be above
    // zero, since both loops advance by a share of it.
    for (double below = size * 0.2; below < depth; below += size * 0.55) {
        for (double x = -size; x < kWidth + size; x += size * canvas.random.uniform(0.1, 0.42)) {
            const double vigour = stands.fractal(x / size / 7, below / size / 3, 2);
            const QPointF foot(x, canvas.crestAt(x) + below + size * canvas.random.uniform(0, 0.25));
            if (vigour < clearings || foot.y() - size > kHeight)
                continue;
            const double hazy = smoothStep(0, depth, below - size * 0.5) * canvas.random.uniform(0.75, 1);
            painter.setBrush(QColor(crest.towards(haze, hazy).pixel()));
            drawConifer(painter, canvas.random, foot, size * (canvas.random.uniform(0.7, 1.2) + 0.4 * vigour), false);
        }
    }
}

} // namespace

void paintRidge(Canvas& canvas, const Element& ridge) {
    const Noise noise = canvas.newNoise();
    const QList<double> heights = ridge.numbers("crest");
    const double rough = ridge.number("rough");
    for (int x = 0; x < kWidth; ++x)
        canvas.crest[x] = curveThrough(heights, double(x) / kWidth) + rough * noise.billow(x / 330.0, 0.37, 7);

    const double depth = ridge.number("depth");
    const double sun = ridge.number("sun", 0);
    const Paint crest = ridge.colour();
    const Paint haze = ridge.colour(1);
    const Paint sunlit = ridge.colour(2);
    canvas.shade(rowsBetween(std::ranges::min(canvas.crest) - 1, kHeight), [&](int x, int y, Paint behind) {
        const double below = y - canvas.crest[x];
        // A crest at 100.3 gives row 99 a `below` of -1.3, which keeps what was behind, and row
        // 100 one of -0.3, which the end of this lambda blends in at 0.7 for a smooth edge.
        if (below <= -1 || below >= depth)
            return below < 0 ? behind : haze;
        Paint rock = crest;
        if (sun != 0) {
            // A face turns to the light as the crest above it does, and as the spurs that run down it do.
            const double reach = 6 + below * 0.6;
            // Positive where the crest falls to the right, so the sign of `sun` picks the lit side
            // and its size the contrast. The reach widens further down, which leaves only the
            // broad shape of the crest there.
            const double lean = (canvas.crestAt(x + reach) - canvas.crestAt(x - reach)) / reach;
            const auto spurs = [&](double offset) {
                return noise.billow((x + offset) / 190, (y - offset / 2) / 210, 5);
            };
            const double facing = sun * (lean + 11 * (spurs(2) - spurs(-2)));
            rock = rock.towards(sunlit, smoothStep(-0.35, 0.6, facing) * smoothStep(depth * 1.2, 0, below));
        }
        return behind.towards(rock.towards(haze, smoothStep(0, depth, below)), std::min(1.0, below + 1));
    });
    if (ridge.has("trees"))
        plantForest(canvas, ridge);
}

void paintPines(Canvas& canvas, const Element& pines) {
    const QList<double> columns = pines.numbers("at");
    const QList<double> sizes = pines.numbers("size");
    QPainter painter(&canvas.image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(pines.colour());
    for (int index = 0; index < columns.size(); ++index) {
        const QPointF foot(columns[index], canvas.crestAt(columns[index]) + 12);
        // The sizes repeat when there are fewer of them than pines: with two, the third pine takes
        // the first again.
        drawConifer(painter, canvas.random, foot, sizes[index % sizes.size()], pines.has("bare"));
    }
}

void paintLake(Canvas& canvas, const Element& lake) {
    const Noise noise = canvas.newNoise();
    const double shore = lake.number("at");
    const Paint water = lake.colour();
    const Paint glint = lake.colour(1);
    const QImage above = canvas.image.copy();
    canvas.shade(rowsBetween(shore, kHeight), [&](int x, int y, Paint) {
        const double nearness = (y - shore) / (kHeight - shore);
        // Dividing by nearness packs the waves tightly at the shore and stretches them toward the
        // viewer.
        const double wave = noise.fractal((x - kWidth / 2) / (50 + 170 * nearness), 16 / (nearness + 0.22), 3);
        const int column = std::clamp(qRound(x + wave * (4 + 26 * nearness)), 0, kWidth - 1);
        // A row 40 below the shore shows what lies 50 above it, before the wave shifts it. The
        // clamp stays above the water, so `shore` must be at least 1.
        const double row = std::clamp(shore - (y - shore) * 1.25 + wave * (3 + 40 * nearness), 0.0, shore - 1);
        return Paint(above.pixel(column, qRound(row)))
            .towards(water, 0.2 + 0.45 * nearness)
            .towards(glint, 0.3 * smoothStep(0.35, 0.7, wave) + 0.45 * smoothStep(0.025, 0, nearness));
    });
}

void paintFigure(Canvas& canvas, const Element& figure) {
    QByteArray drawing = readFile(canvas.figures.filePath(figure.text("name") + ".svg"));
    QSvgRenderer renderer(drawing.replace("currentColor", figure.colour().name().toLatin1()));
    if (!renderer.isValid())
        figure.line().reject("the drawing is not valid SVG");
    const QSizeF box = renderer.viewBoxF().size();
    // A negative size mirrors the drawing: -60 for a box 120 wide scales by -0.5 across, while
    // std::abs below keeps it upright.
    const double scale = figure.number("size") / box.width();
    const bool stands = figure.has("on");

    QPainter painter(&canvas.image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The drawing is scaled first, then turned, then moved, so it turns about its standing point
    // or its centre, which the rectangle below puts at the origin. A standing figure sinks 4% of
    // its height into the ground.
    painter.translate(stands ? QPointF(figure.number("on"), canvas.crestAt(figure.number("on"))) : figure.pair("at"));
    painter.rotate(figure.number("turn", 0));
    painter.scale(scale, std::abs(scale));
    renderer.render(&painter, QRectF(QPointF(-box.width() / 2, -box.height() * (stands ? 0.96 : 0.5)), box));
}

} // namespace outland::bake
