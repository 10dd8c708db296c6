#pragma once

#include "maps/CellLook.h"
#include "maps/TerrainCell.h"

#include <array>
#include <memory>
#include <vector>

class QImage;

namespace outland {

class Assets;

/// Turns a look into pixels by stacking the terrain pictures.
class CellBrush {
public:
    static constexpr int kMostVariants = 5;

    explicit CellBrush(const Assets& assets);

    /// Replaces the cell-sized square at `point` of a premultiplied ARGB32 bitmap.
    void paint(const CellLook& look, QImage& bitmap, QPoint point);

private:
    /// The channels of a cell's premultiplied pixels, row by row.
    using Pixels = std::array<std::uint8_t, kBlitSize * kBlitSize * sizeof(std::uint32_t)>;

    /// A picture laid out so that blending it treats every byte alike, which compilers turn into vector code.
    struct Layer {
        Pixels colour{};
        Pixels transparency{};

        explicit Layer(const QImage& picture);
        void blendOver(Pixels& pixels) const;
    };

    /// One slot for each type, state and variant, filled when first needed.
    using LayerCache = std::vector<std::unique_ptr<const Layer>>;

    const Layer& groundOf(const CellLook& look);
    const Layer& foregroundOf(const CellLook& look);
    Pixels compose(const CellLook& look);
    static void blendContour(const CellLook& look, Pixels& pixels);

    const Assets& assets_;
    LayerCache grounds_;
    LayerCache foregrounds_;
    std::vector<Layer> greyShadow_;
    Layer wetGround_;
    Layer wetBareGround_;
    Layer rocks_;
    Layer retardant_;
    Layer night_;
    Layer nightlite_;
    Layer yellowBorder_;
    Layer redBorder_;
};

} // namespace outland
