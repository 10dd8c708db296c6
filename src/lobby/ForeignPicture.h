#pragma once

#include <QImage>

namespace outland {

// Thumbnails and news pictures are other people's bytes: a few of them can claim to be a picture of gigabytes.

/// Whether the bytes announce a picture of a sensible size. It decodes nothing.
bool isAcceptablePicture(const QByteArray& bytes);

/// A null image unless the picture is acceptable and can be decoded.
QImage decodePicture(const QByteArray& bytes);

} // namespace outland
