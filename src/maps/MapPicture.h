#pragma once

#include <QByteArray>
#include <QSize>

class QImage;

namespace outland {

/// The size at which a map of this many pixels is exported: its own up to 1000, else with a shorter side of 1000.
QSize exportedPictureSize(QSize mapPixels);

/// A picture as a JPEG, white where it was transparent. Empty if it cannot be encoded.
QByteArray encodeJpeg(const QImage& picture);

} // namespace outland
