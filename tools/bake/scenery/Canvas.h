#pragma once

#include "Noise.h"
#include "platform/Random.h"

#include <QDir>
#include <QImage>

#include <vector>

namespace outland::bake {

inline constexpr int kWidth = 1920;
inline constexpr int kHeight = 1080;

/// A colour to calculate with; each channel runs from 0 to 255.
struct Paint {
    double red, green, blue;

    Paint(double r, double g, double b) : red(r), green(g), blue(b) {}
    Paint(QRgb pixel) : Paint(qRed(pixel), qGreen(pixel), qBlue(pixel)) {}
    Paint(const QColor& colour) : Paint(colour.rgb()) {}

    Paint towards(const Paint& other, double share) const {
        return {red + (other.red - red) * share, green + (other.green - green) * share,
                blue + (other.blue - blue) * share};
    }

    QRgb pixel() const { return qRgb(qRound(red), qRound(green), qRound(blue)); }
};

/// A background in the making, painted from the farthest thing to the nearest.
struct Canvas {
    QDir figures;
    Random random;
    QImage image{kWidth, kHeight, QImage::Format_RGB32};

    /// The crest of the last ridge, for each column: trees, fires and figures stand on it.
    std::vector<double> crest = std::vector<double>(kWidth, kHeight);

    double crestAt(double x) const { return crest[std::clamp(static_cast<int>(x), 0, kWidth - 1)]; }
    Noise newNoise() { return Noise(random.randomizeNumber(0, 1 << 30)); }

    /// Replaces each pixel in `area` by `shader(x, y, what was there)`.
    void shade(const QRectF& area, auto shader) {
        const QRect clipped = area.toRect() & image.rect();
        for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = clipped.left(); x <= clipped.right(); ++x)
                row[x] = shader(x, y, Paint(row[x])).pixel();
        }
    }
};

inline QRectF rowsBetween(double top, double bottom) {
    return {0, top, kWidth, bottom - top};
}

} // namespace outland::bake
