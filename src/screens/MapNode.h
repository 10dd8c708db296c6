#pragma once

#include "screens/QuadRenderer.h"
#include "screens/TileTextures.h"

#include <QSGRenderNode>

namespace outland {

/// The map in the scene graph. It keeps its own copy of all it draws, since the game goes on while it is rendered.
class MapNode : public QSGRenderNode {
public:
    /// One rectangle of the window and what it shows.
    struct Pass {
        QRectF frame;
        QRectF shown; ///< What fills the frame, in the sprites' coordinates.
        Sprites sprites;
        bool hasTerrain = false;
        double opacity = 1;
    };

    TileTextures& tiles() { return tiles_; }

    void setPasses(std::vector<Pass> passes, int windowHeight, double pixelRatio);

    void render(const RenderState* state) override;
    StateFlags changedStates() const override;

private:
    QuadRenderer renderer_;
    TileTextures tiles_;
    std::vector<Pass> passes_;
    QTransform toFramebuffer_;
};

} // namespace outland
