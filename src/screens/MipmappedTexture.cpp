/*
 * Makes textures with a limited number of mipmap levels and fills areas of them from an image,
 * working out the smaller levels on the processor. `makeTexture()` fixes the depth, and `upload()`
 * reads it back and halves the pixels once for each further level. Pixels are read as 32-bit
 * words.
 */
#include "screens/MipmappedTexture.h"

#include <QImage>

namespace outland {
namespace {

/// Sums two channels at a time, each in its own half of the word.
QRgb meanOf(QRgb a, QRgb b, QRgb c, QRgb d) {
    // Leaves 8 free bits above each channel. Four times 255 plus 2 is 1022, which fits in 10 bits,
    // so no sum spills into its neighbour.
    constexpr QRgb kMask = 0x00ff00ff;
    // Rounds to the nearest: 1, 2, 2 and 2 add up to 7, and (7 + 2) >> 2 is 2, not 1.
    constexpr QRgb kHalf = 0x00020002;
    const auto mean = [&](int shift) {
        const QRgb sum = (a >> shift & kMask) + (b >> shift & kMask) + (c >> shift & kMask) + (d >> shift & kMask);
        return ((sum + kHalf) >> 2 & kMask) << shift;
    };
    return mean(0) | mean(8);
}

QImage halved(const QImage& image) {
    // An odd side drops its last row or column: 5 becomes 2.
    QImage half(image.width() / 2, image.height() / 2, image.format());
    const std::ptrdiff_t width = half.width();
    for (int y = 0; y < half.height(); ++y) {
        const auto* upper = reinterpret_cast<const QRgb*>(image.constScanLine(2 * y));
        const auto* lower = reinterpret_cast<const QRgb*>(image.constScanLine(2 * y + 1));
        auto* row = reinterpret_cast<QRgb*>(half.scanLine(y));
        for (std::ptrdiff_t x = 0; x < width; ++x)
            row[x] = meanOf(upper[2 * x], upper[2 * x + 1], lower[2 * x], lower[2 * x + 1]);
    }
    return half;
}

} // namespace

std::unique_ptr<QOpenGLTexture> makeTexture(QSize size, int deepestLevel) {
    // Both sides must be at least 1. For 256 by 4 and a wish for 3, 4 >> 3 is 0, so the depth
    // becomes 2.
    while ((std::min(size.width(), size.height()) >> deepestLevel) == 0)
        --deepestLevel;
    auto texture = std::make_unique<QOpenGLTexture>(QOpenGLTexture::Target2D);
    texture->setFormat(QOpenGLTexture::RGBA8_UNorm);
    texture->setSize(size.width(), size.height());
    texture->setMipLevels(deepestLevel + 1);
    texture->setAutoMipMapGenerationEnabled(false);
    texture->allocateStorage(QOpenGLTexture::BGRA, QOpenGLTexture::UInt8);
    texture->setMipMaxLevel(deepestLevel);
    texture->setMinMagFilters(QOpenGLTexture::LinearMipMapLinear, QOpenGLTexture::Linear);
    texture->setWrapMode(QOpenGLTexture::ClampToEdge);
    return texture;
}

void upload(QOpenGLTexture& texture, const QImage& image, QRect area) {
    QImage pixels = area == image.rect() ? image : image.copy(area);
    for (int level = 0; level < texture.mipLevels(); ++level) {
        if (level > 0)
            pixels = halved(pixels);
        texture.setData(area.x() >> level, area.y() >> level, 0, pixels.width(), pixels.height(), 1, level,
                        QOpenGLTexture::BGRA, QOpenGLTexture::UInt8, pixels.constBits());
    }
}

} // namespace outland
