/*
 * Composes a still picture of the map on the CPU: terrain tiles go down first, then the sprites in
 * list order, so that later ones lie on top. One transform from map pixels to picture pixels
 * places both. Images are shrunk smoothly before the painter gets them, and sprites are also
 * tinted and faded in their own pixels, which leaves the painter only placement and blending.
 */
#include "screens/ScenePainter.h"

#include "maps/TileGrid.h"

#include <QPainter>

namespace outland {
namespace {

/// The painter's own filter skips pixels when it shrinks much, which shows as moiré.
QImage resampled(const QImage& image, QSize size) {
    // A side that rounds to 0 becomes 1, because scaling to an empty size yields a null image.
    return image.scaled(size.expandedTo({1, 1}), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The alpha goes in here too: the painter's own opacity would dim a glow only after it has saturated.
void multiply(QImage& image, QRgb tint, double alpha) {
    // Premultiplied pixels need the alpha in all four channels. White at alpha 0.5 gives 128 in
    // each, so a channel of 200 becomes 200 * 128 / 255 = 100.
    const QRgb colour =
        qPremultiply(qRgba(qRed(tint), qGreen(tint), qBlue(tint), qRound(255 * std::clamp(alpha, 0.0, 1.0))));
    for (int y = 0; y < image.height(); ++y) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), std::size_t(image.width()))) {
            pixel = qRgba(qRed(pixel) * qRed(colour) / 255, qGreen(pixel) * qGreen(colour) / 255,
                          qBlue(pixel) * qBlue(colour) / 255, qAlpha(pixel) * qAlpha(colour) / 255);
        }
    }
}

void paintTile(QPainter& painter, const TextureTile& tile, const QTransform& toPicture) {
    // Corners are rounded, not sizes, so that neighbours meet without a seam.
    const QRectF exact = toPicture.mapRect(QRectF(tile.origin, tile.bd.size()));
    // Edges at 10.4 and 20.6 become 10 and 21, and a neighbour starting at 20.6 also starts at 21.
    const QPoint corner = exact.topLeft().toPoint();
    const QPoint extent = exact.bottomRight().toPoint() - corner;
    painter.drawImage(corner, resampled(tile.bd, {extent.x(), extent.y()}));
}

void paintSprite(QPainter& painter, const Sprite& sprite, const QTransform& toPicture) {
    const Cutout& cutout = sprite.cutout;
    if (cutout.sheet.isNull())
        return;
    QTransform transform = toPicture;
    transform.translate(sprite.centre.x(), sprite.centre.y()).rotateRadians(sprite.rotation);
    transform.scale(sprite.scale.width(), sprite.scale.height());
    const QRectF area(QPointF(-cutout.size.width(), -cutout.size.height()) / 2, cutout.size);

    QImage pixels = cutout.sheet.copy(cutout.source);
    // Only shrinks: enlarging is left to the painter, which stretches the pixels over `area`.
    pixels = resampled(pixels, transform.mapRect(area).toAlignedRect().size().boundedTo(pixels.size()));
    multiply(pixels, sprite.tint, sprite.alpha);
    // This stays set afterwards, so tiles, placed in picture pixels, must be painted before any
    // sprite.
    painter.setTransform(transform);
    painter.setCompositionMode(sprite.glows ? QPainter::CompositionMode_Plus : QPainter::CompositionMode_SourceOver);
    painter.drawImage(area, pixels);
}

} // namespace

QImage paintScene(const TileGrid& tiles, QSizeF mapSize, const Sprites& sprites, QSize size) {
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull() || mapSize.isEmpty())
        return {};
    picture.fill(Qt::transparent);

    const auto toPicture = QTransform::fromScale(size.width() / mapSize.width(), size.height() / mapSize.height());
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const TextureTile& tile : tiles.tiles())
        paintTile(painter, tile, toPicture);
    for (const Sprite& sprite : sprites)
        paintSprite(painter, sprite, toPicture);
    painter.end();
    return picture;
}

} // namespace outland
