/*
 * Draws a cell by copying its ground picture, blending further layers over it in a fixed order and
 * writing the finished square into the bitmap. Layers hold premultiplied colour and inverted
 * alpha, byte for byte, so one formula serves all channels. The constructor loads the layers that
 * cells share, while grounds and foregrounds are loaded on first use and kept as long as the
 * brush. The order in compose() decides what shade and night can darken.
 */
#include "maps/CellBrush.h"

#include "core/Assets.h"
#include "maps/TerrainTraits.h"

#include <QImage>

#include <bit>
#include <cmath>
#include <cstring>

namespace outland {
namespace {

constexpr std::size_t kPixelBytes = sizeof(QRgb);
constexpr std::size_t kRowBytes = kBlitSize * kPixelBytes;
constexpr int kShadeCount = 255;

// Types and states beyond these have no pictures, so all of them can share one blank slot.
constexpr int kPicturedStateCount = 5;
// One past the last pictured slot, which is why the caches have kBlankSlot + 1 entries.
constexpr std::size_t kBlankSlot = kTerrainTypeCount * kPicturedStateCount * CellBrush::kMostVariants;

std::size_t slotOf(const CellLook& look, int variant) {
    const int type = static_cast<int>(look.type);
    const int state = static_cast<int>(look.state);
    if (type >= kTerrainTypeCount || state >= kPicturedStateCount)
        return kBlankSlot;
    // Type 2, state 3, variant 1 gives (2 * 5 + 3) * 5 + 1 = 66. The variant must be below
    // kMostVariants, or it would land in the slots of the next state.
    return static_cast<std::size_t>((type * kPicturedStateCount + state) * CellBrush::kMostVariants + variant);
}

QString pictureNameOf(const CellLook& look) {
    // States count from 1 in the names: type 11 in state 2 is "11_3", and groundOf() appends its
    // variant, also from 1.
    return QStringLiteral("%1_%2").arg(static_cast<int>(look.type)).arg(static_cast<int>(look.state) + 1);
}

/// The dark end of the scale is flattened, so that even the deepest shadow lets the ground show.
int alphaOfShade(int shade) {
    if (shade < 50)
        return 206;
    // Shade 60 becomes ceil(60 + 13.33) = 74 and so alpha 182, where the plain scale below would
    // give 196.
    if (shade < 120)
        return 256 - static_cast<int>(std::ceil(shade + (100 - shade) / 3.0));
    return 256 - shade;
}

/// Source-over for one premultiplied channel, with the division by 255 exactly rounded in 16 bits.
std::uint8_t blend(std::uint8_t colour, std::uint8_t transparency, std::uint8_t below) {
    // For 200 below and a transparency of 128: 25728, plus its high byte 100, shifted down is 100,
    // as 200 * 128 / 255 rounds to. The largest sum, 65153 + 254, still fits in 16 bits. Adding
    // the colour cannot overflow either, since a premultiplied channel is at most its alpha.
    const auto scaled = static_cast<std::uint16_t>(below * transparency + 128);
    return static_cast<std::uint8_t>(colour + (static_cast<std::uint16_t>(scaled + (scaled >> 8)) >> 8));
}

} // namespace

// The picture must be premultiplied, with 32 bits per pixel and at least kBlitSize pixels each
// way, as its rows are read raw.
CellBrush::Layer::Layer(const QImage& picture) {
    for (int y = 0; y < kBlitSize; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * kRowBytes;
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        std::memcpy(&colour[row], line, kRowBytes);
        // All four bytes of a pixel get the same value: alpha 206 is stored as 49 four times.
        for (std::size_t byte = 0; byte < kRowBytes; ++byte)
            transparency[row + byte] = static_cast<std::uint8_t>(255 - qAlpha(line[byte / kPixelBytes]));
    }
}

// The pixels must not overlap this layer, as __restrict promises; compose() passes its own copy.
void CellBrush::Layer::blendOver(Pixels& __restrict pixels) const {
    // Through plain pointers: a build with checked containers would otherwise check each of the bytes of every cell.
    std::uint8_t* below = pixels.data();
    const std::uint8_t* above = colour.data();
    const std::uint8_t* through = transparency.data();
    for (std::size_t byte = 0; byte < pixels.size(); ++byte)
        below[byte] = blend(above[byte], through[byte], below[byte]);
}

CellBrush::CellBrush(const Assets& assets)
    : assets_(assets), grounds_(kBlankSlot + 1), foregrounds_(kBlankSlot + 1),
      wetGround_(assets.getTerrainBGBitmapData(QStringLiteral("water_1"), kBlitSize)),
      wetBareGround_(assets.getTerrainBGBitmapData(QStringLiteral("water_2"), kBlitSize)),
      rocks_(assets.getTerrainBGBitmapData(QStringLiteral("11_3_1"), kBlitSize)),
      retardant_(assets.getTerrainBGBitmapData(QStringLiteral("retardant"), kBlitSize)),
      night_(assets.getTerrainBGBitmapData(QStringLiteral("night"), kBlitSize)),
      nightlite_(assets.getTerrainBGBitmapData(QStringLiteral("nightlite"), kBlitSize)),
      yellowBorder_(assets.getTerrainBitmapData(QStringLiteral("terrain_impassable_1"), kBlitSize)),
      redBorder_(assets.getTerrainBitmapData(QStringLiteral("terrain_impassable_2"), kBlitSize)) {
    QImage picture(kBlitSize, kBlitSize, QImage::Format_ARGB32_Premultiplied);
    for (int shade = 0; shade < kShadeCount; ++shade) {
        // Black has no colour to scale, so this value is already premultiplied.
        picture.fill(qRgba(0, 0, 0, alphaOfShade(shade)));
        greyShadow_.emplace_back(picture);
    }
}

void CellBrush::paint(const CellLook& look, QImage& bitmap, QPoint point) {
    const Pixels pixels = compose(look);
    // Rows are stepped by the bitmap's own stride, as it is wider than the cell. Nothing is
    // clipped, so the whole square must lie inside the bitmap.
    const qsizetype stride = bitmap.bytesPerLine();
    uchar* row = bitmap.scanLine(point.y()) + static_cast<std::size_t>(point.x()) * kPixelBytes;
    for (int y = 0; y < kBlitSize; ++y)
        std::memcpy(row + y * stride, &pixels[static_cast<std::size_t>(y) * kRowBytes], kRowBytes);
}

const CellBrush::Layer& CellBrush::groundOf(const CellLook& look) {
    if (look.has(CellLook::WetGround)) {
        const bool isBare =
            look.state == TerrainState::DEAD || look.state == TerrainState::CUT || isRoadOrGravel(look.type);
        return isBare ? wetBareGround_ : wetGround_;
    }
    // The caches never change size after construction and a filled slot is never replaced, so
    // returned references stay valid. The blank slot keeps whatever was loaded for the first look
    // that reached it.
    auto& layer = grounds_[slotOf(look, look.groundVariant)];
    if (!layer) {
        const QString name = pictureNameOf(look) + u'_' + QString::number(look.groundVariant + 1);
        layer = std::make_unique<Layer>(assets_.getTerrainBGBitmapData(name, kBlitSize));
    }
    return *layer;
}

const CellBrush::Layer& CellBrush::foregroundOf(const CellLook& look) {
    auto& layer = foregrounds_[slotOf(look, look.variant)];
    // Unlike for the ground, the variant is passed apart from the name.
    if (!layer)
        layer = std::make_unique<Layer>(assets_.getTerrainBitmapData(pictureNameOf(look), kBlitSize, look.variant));
    return *layer;
}

CellBrush::Pixels CellBrush::compose(const CellLook& look) {
    // Only the colour is copied, so the ground replaces what was there and its own alpha is not
    // blended.
    Pixels pixels = groundOf(look).colour;
    const Layer& foreground = foregroundOf(look);
    const bool isBright = look.has(CellLook::Bright);
    const auto blendIf = [&](bool isWanted, const Layer& layer) {
        if (isWanted)
            layer.blendOver(pixels);
    };

    blendIf(look.has(CellLook::RockyGround), rocks_);
    // Retardant lies under the foreground of a bright cell but over that of any other.
    blendIf(look.has(CellLook::Retardant) && isBright, retardant_);
    foreground.blendOver(pixels);
    blendIf(look.has(CellLook::Retardant) && !isBright, retardant_);
    // Shade 0 means no shadow. The shade must be below kShadeCount, as it indexes the list
    // directly.
    blendIf(look.shade != 0, greyShadow_[look.shade]);
    blendContour(look, pixels);
    blendIf(look.has(CellLook::Night), isBright ? nightlite_ : night_);
    // Drawn again over shade and night, so that the foreground of a bright cell is not dimmed by
    // them. Lit windows get the same treatment next, and the borders come last to stay clear of
    // both.
    blendIf(isBright, foreground);
    blendIf(look.has(CellLook::LitWindows), foreground);
    blendIf(look.has(CellLook::YellowBorder), yellowBorder_);
    blendIf(look.has(CellLook::RedBorder), redBorder_);
    return pixels;
}

void CellBrush::blendContour(const CellLook& look, Pixels& pixels) {
    struct Line {
        CellLook::Side side;
        std::size_t firstByte;
        std::size_t bytesPerStep;
    };
    // West and east step by a whole row, north and south by one pixel. A corner between two marked
    // sides is blended twice.
    static constexpr Line kLines[] = {
        {CellLook::West, 0, kRowBytes},
        {CellLook::South, sizeof(Pixels) - kRowBytes, kPixelBytes},
        {CellLook::North, 0, kPixelBytes},
        {CellLook::East, kRowBytes - kPixelBytes, kRowBytes},
    };

    const std::uint8_t alpha = look.contourAlpha;
    // Premultiplied, so green and blue equal the alpha. At alpha 0 the blending leaves the pixels
    // as they are.
    const auto cyan = std::bit_cast<std::array<std::uint8_t, kPixelBytes>>(qRgba(0, alpha, alpha, alpha));
    for (const Line& line : kLines) {
        if (!(look.contourSides & line.side))
            continue;
        for (std::size_t step = 0; step < kBlitSize; ++step) {
            for (std::size_t channel = 0; channel < kPixelBytes; ++channel) {
                std::uint8_t& byte = pixels[line.firstByte + step * line.bytesPerStep + channel];
                byte = blend(cyan[channel], static_cast<std::uint8_t>(255 - alpha), byte);
            }
        }
    }
}

} // namespace outland
