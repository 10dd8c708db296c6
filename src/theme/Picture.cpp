/*
 * Paints the image at the resolution of the device instead of the item's, and repaints whenever a
 * property signals a change.
 */
#include "theme/Picture.h"

#include <QPainter>

namespace outland {

Picture::Picture(QQuickItem* parent) : QQuickPaintedItem(parent) {
    connect(this, &Picture::changed, this, [this] { update(); });
}

double Picture::heightPerWidth() const {
    const auto image = image_.value<QImage>();
    // A 400 by 300 image gives 0.75; without the cast the integer division would give 0.
    return image.isNull() ? 0 : double(image.height()) / image.width();
}

void Picture::paint(QPainter* painter) {
    const auto image = image_.value<QImage>();
    const QSize pixels = painter->deviceTransform().mapRect(boundingRect()).size().toSize();
    if (image.isNull() || pixels.isEmpty())
        return;

    // A painter's own filter skips pixels when it shrinks a picture by more than half.
    QBrush brush(image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // The brush is in device pixels but painted in item units: 200 pixels across a 100 wide item
    // need a scale of 0.5.
    brush.setTransform(QTransform::fromScale(width() / pixels.width(), height() / pixels.height()));
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    painter->drawRoundedRect(boundingRect(), radius_, radius_);
}

} // namespace outland
