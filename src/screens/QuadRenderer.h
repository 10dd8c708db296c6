#pragma once

#include "screens/Sprite.h"

#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>

#include <memory>
#include <unordered_map>

class QOpenGLTexture;

namespace outland {

class TileTextures;

/// Draws terrain tiles and sprites with OpenGL. It lives on the render thread.
class QuadRenderer : private QOpenGLFunctions {
public:
    QuadRenderer();
    ~QuadRenderer();

    /// From now on `shown` fills `frame`, which is in the framebuffer's pixels, and nothing is drawn outside it.
    void lookAt(const QRectF& shown, const QRect& frame, double opacity);

    void draw(const TileTextures& tiles);

    /// Sprites that follow each other on one sheet go out in one call.
    void draw(const Sprites& sprites);

    /// Lets go of the sheets that were not drawn since the last call.
    void endFrame();

private:
    struct Vertex {
        float x, y;
        float u, v;
        std::array<std::uint8_t, 4> colour;
    };

    struct Sheet {
        std::unique_ptr<QOpenGLTexture> texture;
        bool wasDrawn = false;
    };

    void use(QOpenGLShaderProgram& program);
    void addQuad(QPointF centre, QPointF halfAcross, QPointF halfDown, const QRectF& uv,
                 std::array<std::uint8_t, 4> colour);
    void addSprite(const Sprite& sprite);
    void flush(QOpenGLTexture& texture);
    QOpenGLTexture& textureOf(const QImage& sheet);

    QOpenGLShaderProgram tileProgram_;
    QOpenGLShaderProgram spriteProgram_;
    std::unordered_map<qint64, Sheet> sheets_;
    std::vector<Vertex> vertices_;
    QRectF shown_;
    double scale_ = 1;
    double opacity_ = 1;
};

} // namespace outland
