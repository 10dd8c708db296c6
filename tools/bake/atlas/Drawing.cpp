/*
 * Draws one frame of one look in layers. For each layer the whole drawing is resolved into plain
 * SVG that holds only the shapes of that layer, and Qt renders it to a picture of its own. The
 * body gets its dark line, and perhaps a rim, before the pictures are stacked: backdrop, body,
 * effect, then at night a tint and the lamps, and the glow last.
 */
#include "bake/atlas/Drawing.h"

#include "bake/Bake.h"

#include <QPainter>
#include <QSvgRenderer>

#include <numbers>

namespace outland::bake {
namespace {

constexpr QColor kOutline(35, 22, 17);
constexpr QColor kRim(255, 244, 224, 120); // Sets a unit off from burnt ground, where its dark outline is lost.
constexpr double kRimWidthPx = 0.6;
constexpr QColor kMoonlight(20, 32, 84, 78);

Element group(const QString& transform, Element child) {
    return {"g", {{"transform", transform}}, {std::move(child)}};
}

/// The plain SVG for one layer of one frame. `layer` is the one that the element inherits.
Element resolve(const Element& source, const Parts& parts, int frame, const QString& wanted, QString layer) {
    if (source.attributes.contains("data-frame") && !source.lists("data-frame", QString::number(frame)))
        return {"g"};
    // Children inherit the layer unless their own class names one; of several, the last in this
    // list counts.
    for (const char* name : {"backdrop", "effect", "glow", "lamp"}) {
        if (source.lists("class", name))
            layer = name;
    }

    Element result{"g", source.attributes};
    result.attributes.remove("id");
    // The step is added once per frame: "rotate(10)" has turned the shape by 30 degrees in frame
    // 3, and not at all in frame 0.
    if (source.attributes.contains("data-step"))
        result.attributes["transform"] += source.attribute("data-step").repeated(frame);

    if (source.tag == "use") {
        const auto part = parts.find(source.attribute("href").mid(1));
        if (part == parts.end())
            fail("no part " + source.attribute("href"));
        result.children.push_back(resolve(*part, parts, frame, wanted, layer));
    } else if (source.tag == "g") {
        for (const Element& child : source.children)
            result.children.push_back(resolve(child, parts, frame, wanted, layer));
    } else if (layer == wanted) {
        result.tag = source.tag;
        if (source.lists("class", "shaded")) {
            Element shading = result;
            shading.attributes["fill"] = "url(#rounded)";
            result = {"g", {}, {result, shading}};
        }
    }
    // The copy is flipped outside the element's own transform, so it mirrors across the parent's
    // horizontal axis: what lies at y = 5 also appears at y = -5.
    return source.lists("class", "mirrored") ? Element{"g", {}, {result, group("scale(1 -1)", result)}} : result;
}

QImage blank(QSize size) {
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    return picture;
}

QImage renderLayer(const Element& drawing, const Parts& parts, const Look& look, const QString& layer) {
    Element gradients{"defs"};
    for (const Element& part : parts) {
        // Only gradients are still referred to by id; `resolve` copies other parts in where they
        // are used.
        if (part.tag.endsWith("Gradient"))
            gradients.children.push_back(part);
    }
    const Element document{"svg", {}, {gradients, resolve(drawing, parts, look.frame, layer, "body")}};

    QSvgRenderer renderer(document.toXml());
    // A size of 60 by 40 at zoom 1 shows x from -30 to 30 and y from -20 to 20; a density of 4
    // makes that 240 by 160 picture pixels.
    const QSizeF seen = look.size / look.zoom;
    renderer.setViewBox(QRectF(QPointF(-seen.width(), -seen.height()) / 2, seen));
    QImage picture = blank((look.size * look.density).toSize());
    QPainter painter(&picture);
    renderer.render(&painter);
    return picture;
}

/// The picture laid over its own silhouette, grown by `radius` picture pixels.
QImage outlined(const QImage& picture, double radius, QColor colour) {
    constexpr int kDirections = 16;
    QImage result = blank(picture.size());
    QPainter painter(&result);
    for (int i = 0; i < kDirections && radius > 0; ++i) {
        const double angle = 2 * std::numbers::pi * i / kDirections;
        painter.drawImage((QPointF(std::cos(angle), std::sin(angle)) * radius).toPoint(), picture);
    }
    // Keeps the coverage of the stamped copies but replaces their colours. With a radius of 0
    // nothing was stamped, so the picture comes out unchanged.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(result.rect(), colour);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(0, 0, picture);
    return result;
}

} // namespace

QImage render(const Element& drawing, const Parts& parts, const Look& look) {
    const auto layer = [&](const char* name) { return renderLayer(drawing, parts, look, name); };

    QImage body = outlined(layer("body"), look.outline * look.density, kOutline);
    if (look.hasRim)
        body = outlined(body, kRimWidthPx * look.density, kRim);

    QImage picture = layer("backdrop");
    QPainter painter(&picture);
    painter.drawImage(0, 0, body);
    painter.drawImage(0, 0, layer("effect"));
    if (look.isNight) {
        // Tints only what has been painted, so the surroundings stay transparent. Lamps and glow
        // come afterwards and keep their full colours.
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        painter.fillRect(picture.rect(), kMoonlight);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.drawImage(0, 0, layer("lamp"));
    }
    painter.drawImage(0, 0, layer("glow"));
    return picture;
}

} // namespace outland::bake
