/*
 * Places sprites on shelves in a picture of fixed width and writes a region line for each. The
 * sort must come first, because the shelves rely on falling heights and each place belongs to the
 * sprite at the same index. At least one sprite is required, as the height comes from the lowest
 * place.
 */
#include "bake/atlas/Packer.h"

#include "bake/Bake.h"

#include <QPainter>

#include <algorithm>

namespace outland::bake {
namespace {

constexpr int kMaxSidePx = 4096;
constexpr int kGapPx = 8; // Regions also start on multiples of this, so neighbours stay apart down three mipmap levels.

// Adds a gap of 8 to 15 and ends on a multiple of 8: 16 takes 24, and 20 takes 32.
int spaceFor(int lengthPx) {
    return (lengthPx + 2 * kGapPx - 1) / kGapPx * kGapPx;
}

/// Shelves, filled from the left; the sprites come tallest first.
std::vector<QRect> shelve(const std::vector<Sprite>& sprites) {
    std::vector<QRect> places;
    QPoint next(kGapPx, kGapPx);
    int shelfHeight = 0;
    for (const Sprite& sprite : sprites) {
        const QSize size = sprite.picture.size();
        // A sprite that would pass the right edge starts a new shelf below the old one, whose
        // height is used up and reset in the same step.
        if (next.x() + spaceFor(size.width()) > kMaxSidePx)
            next = {kGapPx, next.y() + std::exchange(shelfHeight, 0)};
        places.emplace_back(next, size);
        next.rx() += spaceFor(size.width());
        shelfHeight = std::max(shelfHeight, spaceFor(size.height()));
    }
    return places;
}

QString describe(const Sprite& sprite, QRect place) {
    return QString("<Region name='%1' x='%2' y='%3' width='%4' height='%5' logicalWidth='%6' logicalHeight='%7'/>\n")
        .arg(sprite.name)
        .arg(place.x())
        .arg(place.y())
        .arg(place.width())
        .arg(place.height())
        .arg(sprite.logicalSize.width())
        .arg(sprite.logicalSize.height());
}

} // namespace

PackedAtlas pack(std::vector<Sprite> sprites) {
    // Stable, so sprites of equal height keep the order they came in.
    std::ranges::stable_sort(sprites, std::greater{}, [](const Sprite& sprite) { return sprite.picture.height(); });
    const std::vector<QRect> places = shelve(sprites);
    // `bottom` is the last row inside a place, so 23 gives a height of 32.
    const int height = spaceFor(std::ranges::max(places, {}, &QRect::bottom).bottom());
    if (height > kMaxSidePx)
        fail(QString("the atlas would be %1 px high").arg(height));

    QImage picture(kMaxSidePx, height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QString description = "<Atlas>\n";
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        painter.drawImage(places[i].topLeft(), sprites[i].picture);
        description += describe(sprites[i], places[i]);
    }
    painter.end();
    return {picture, (description + "</Atlas>\n").toUtf8()};
}

} // namespace outland::bake
