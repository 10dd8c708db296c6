/*
 * Sizes a map's picture for export and encodes it.
 */
#include "maps/MapPicture.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace outland {

QSize exportedPictureSize(QSize mapPixels) {
    constexpr int kSidePixels = 1000;
    constexpr int kMaxSidePixels = 32'768; // A mere strip of a map would be enlarged beyond what a JPEG can hold.

    if (mapPixels.width() <= kSidePixels && mapPixels.height() <= kSidePixels)
        return mapPixels;
    // A map of 4000 by 2000 becomes 2000 by 1000.
    const QSize size = mapPixels.scaled(kSidePixels, kSidePixels, Qt::KeepAspectRatioByExpanding);
    if (std::max(size.width(), size.height()) <= kMaxSidePixels)
        return size;
    // A strip of 10 by 2000 would become 1000 by 200,000, so it is fitted to 163 by 32,768
    // instead.
    return mapPixels.scaled(kMaxSidePixels, kMaxSidePixels, Qt::KeepAspectRatio);
}

QByteArray encodeJpeg(const QImage& picture) {
    constexpr int kQuality = 80;

    if (picture.isNull())
        return {};
    QImage opaque(picture.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    // The painter is a temporary, so painting has ended before the image is saved.
    QPainter(&opaque).drawImage(opaque.rect(), picture);
    QBuffer jpeg;
    return opaque.save(&jpeg, "JPEG", kQuality) ? jpeg.data() : QByteArray();
}

} // namespace outland
