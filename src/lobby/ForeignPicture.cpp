#include "lobby/ForeignPicture.h"

#include <QBuffer>
#include <QImageReader>

namespace outland {
namespace {

constexpr qint64 kMaxPixels = 4096 * 4096;

} // namespace

bool isAcceptablePicture(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    // Other formats, SVG above all, can cost any amount whatever their size.
    if (reader.format() != "jpeg" && reader.format() != "png")
        return false;
    const QSize size = reader.size();
    return !size.isEmpty() && qint64{size.width()} * size.height() <= kMaxPixels;
}

QImage decodePicture(const QByteArray& bytes) {
    return isAcceptablePicture(bytes) ? QImage::fromData(bytes) : QImage();
}

} // namespace outland
