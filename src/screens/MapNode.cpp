/*
 * Draws the given passes in order, each into its own part of the framebuffer, so that later ones
 * lie on top.
 */
#include "screens/MapNode.h"

namespace outland {

void MapNode::setPasses(std::vector<Pass> passes, int windowHeight, double pixelRatio) {
    passes_ = std::move(passes);
    // OpenGL counts rows from the bottom: at a ratio of 2 in a window 720 high, y = 0 becomes 1440
    // and y = 720 becomes 0.
    toFramebuffer_ = QTransform::fromScale(pixelRatio, -pixelRatio).translate(0, -windowHeight);
    markDirty(DirtyMaterial);
}

void MapNode::render(const RenderState*) {
    for (const Pass& pass : passes_) {
        renderer_.lookAt(pass.shown, toFramebuffer_.mapRect(pass.frame).toRect(), pass.opacity * inheritedOpacity());
        if (pass.hasTerrain)
            renderer_.draw(tiles_);
        renderer_.draw(pass.sprites);
    }
    renderer_.endFrame();
}

QSGRenderNode::StateFlags MapNode::changedStates() const {
    return DepthState | StencilState | ScissorState | CullState | BlendState | ViewportState;
}

} // namespace outland
