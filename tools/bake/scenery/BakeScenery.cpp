// Paints a background for each scene in assets/scenery/, and renders the drawings that lie beside them.

#include "bake/Bake.h"
#include "bake/scenery/Brushes.h"

#include <QPainter>
#include <QSvgRenderer>

#include <map>
#include <thread>

namespace outland::bake {
namespace {

constexpr int kJpegQuality = 90;

/// Darkens the corners, and adds the grain that keeps a gradient from showing bands.
void finish(Canvas& canvas) {
    canvas.shade(canvas.image.rect(), [&](int x, int y, Paint paint) {
        const QPointF offCentre(2.0 * x / kWidth - 1, 2.0 * y / kHeight - 1);
        const double grain = canvas.random.uniform(0, 255);
        return paint.towards({8, 6, 16}, 0.28 * smoothStep(0.5, 2.2, QPointF::dotProduct(offCentre, offCentre)))
            .towards({grain, grain, grain}, 0.014);
    });
}

QImage paintScene(const QFileInfo& file) {
    static const std::map<QString, void (*)(Canvas&, const Element&)> brushes{
        {"sky", paintSky},     {"stars", paintStars},   {"glow", paintGlow},     {"clouds", paintClouds},
        {"plume", paintPlume}, {"ridge", paintRidge},   {"pines", paintPines},   {"lake", paintLake},
        {"fire", paintFire},   {"sparks", paintSparks}, {"figure", paintFigure},
    };
    Canvas canvas{file.dir().filePath("figures"), Random(0)};
    for (const Line& line : readScript(file.filePath())) {
        const Element element(line);
        const auto brush = brushes.find(element.kind());
        if (brush == brushes.end())
            line.reject("cannot paint " + element.kind());
        // Each line has dice of its own, so that retouching one leaves the others as they were.
        canvas.random = Random(qChecksum(line.words.mid(0, 2).join(' ').toUtf8()));
        brush->second(canvas, element);
    }
    finish(canvas);
    return canvas.image;
}

QImage renderDrawing(const QString& path) {
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        fail(path + ": not valid SVG");
    QImage picture(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    renderer.render(&painter);
    painter.end();
    return picture;
}

} // namespace

void run(const QDir& sources, const Output& output) {
    for (const QFileInfo& file : sources.entryInfoList({"*.svg"}))
        output.save(file.baseName() + ".png", renderDrawing(file.filePath()));

    std::vector<std::jthread> painters;
    for (const QFileInfo& file : sources.entryInfoList({"*.scene"}))
        painters.emplace_back(
            [&output, file] { output.save(file.baseName() + ".jpg", paintScene(file), kJpegQuality); });
}

} // namespace outland::bake
