/*
 * Draws terrain tiles and sprites as textured quads with premultiplied blending. A frame is one or
 * more rounds of `lookAt()` and `draw()`, closed by a single `endFrame()`. `lookAt()` stores the
 * view, which the draws use for projection, culling and opacity. Quads gather in `vertices_` until
 * `flush()` sends them off with one texture and empties the list. Textures of sheets are made on
 * first use and kept between frames.
 */
#include "screens/QuadRenderer.h"

#include "core/Geometry.h"
#include "screens/MipmappedTexture.h"
#include "screens/TileTextures.h"

#include <QOpenGLTexture>

#include <cmath>

namespace outland {
namespace {

// The values are attribute locations, bound to the shader's names in `link()` and used again in
// `flush()`.
enum Attribute { kPosition, kUv, kColour };

/// Deeper levels would mix neighbours on a sheet.
constexpr int kSheetMipLevel = 3;

/// Large sheets are few and slow to upload; it is the small ones, made for a text, that come and go.
constexpr int kKeptSheetHeight = 512;

/// Sprites smaller than this on the screen cannot be seen, and from afar they are thousands.
constexpr double kSmallestSpritePixels = 2;

constexpr const char* kVertexShader = R"(
    attribute highp vec2 position;
    attribute highp vec2 uv;
    attribute lowp vec4 colour;
    uniform highp mat4 projection;
    varying highp vec2 at;
    varying lowp vec4 tint;
    void main() {
        at = uv;
        tint = colour;
        gl_Position = projection * vec4(position, 0.0, 1.0);
    })";

// Texel and tint are both premultiplied, so their plain product is premultiplied too.
constexpr const char* kSpriteShader = R"(
    uniform sampler2D sheet;
    varying highp vec2 at;
    varying lowp vec4 tint;
    void main() {
        gl_FragColor = texture2D(sheet, at) * tint;
    })";

// Magnified texels stay flat squares and blend over one screen pixel only, so they are crisp at any zoom and never
// crawl. At a sharpness of 1 this is the ordinary look-up.
constexpr const char* kTileShader = R"(
    uniform sampler2D sheet;
    uniform highp float texels;
    uniform highp float sharpness;
    uniform lowp float opacity;
    varying highp vec2 at;
    void main() {
        highp vec2 texel = at * texels;
        highp vec2 seam = floor(texel + 0.5);
        gl_FragColor = texture2D(sheet, (seam + clamp((texel - seam) * sharpness, -0.5, 0.5)) / texels) * opacity;
    })";

// The names are bound before linking, because a binding takes effect only at the next link.
void link(QOpenGLShaderProgram& program, const char* fragmentShader) {
    program.addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader);
    program.addShaderFromSourceCode(QOpenGLShader::Fragment, fragmentShader);
    program.bindAttributeLocation("position", kPosition);
    program.bindAttributeLocation("uv", kUv);
    program.bindAttributeLocation("colour", kColour);
    program.link();
}

// Turns pixels into texture coordinates: x = 64 on a sheet 256 wide is 0.25.
QRectF shareOf(const QRectF& part, const QSizeF& whole) {
    return {part.x() / whole.width(), part.y() / whole.height(), part.width() / whole.width(),
            part.height() / whole.height()};
}

} // namespace

// Needs a current OpenGL context, for the functions as well as for the shaders.
QuadRenderer::QuadRenderer() {
    initializeOpenGLFunctions();
    link(tileProgram_, kTileShader);
    link(spriteProgram_, kSpriteShader);
}

QuadRenderer::~QuadRenderer() = default;

void QuadRenderer::lookAt(const QRectF& shown, const QRect& frame, double opacity) {
    shown_ = shown;
    // Framebuffer pixels for each map pixel, from the width alone: 1600 pixels showing 800 give 2.
    scale_ = frame.width() / shown.width();
    opacity_ = opacity;
    glViewport(frame.x(), frame.y(), frame.width(), frame.height());
    // The scene graph may have left these tests on, and they could cut away parts of the quads.
    for (const GLenum test : {GL_DEPTH_TEST, GL_STENCIL_TEST, GL_SCISSOR_TEST, GL_CULL_FACE})
        glDisable(test);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void QuadRenderer::draw(const TileTextures& tiles) {
    use(tileProgram_);
    // Held at 1 when zoomed out, which gives the ordinary look-up.
    tileProgram_.setUniformValue("sharpness", static_cast<float>(std::max(1.0, scale_)));
    tileProgram_.setUniformValue("opacity", static_cast<float>(opacity_));
    for (const auto& [area, texture] : tiles.all()) {
        if (!texture || !area.intersects(shown_))
            continue;
        // A software renderer pays for choosing a level even where the first is certain.
        texture->setMinificationFilter(scale_ < 1 ? QOpenGLTexture::LinearMipMapLinear : QOpenGLTexture::Linear);
        // One number serves both directions in the shader, so a tile's texture is taken to be
        // square.
        tileProgram_.setUniformValue("texels", static_cast<float>(texture->width()));
        // A tile may fill only part of its texture: an area 100 wide on a texture of 256 reads up
        // to 0.39.
        addQuad(area.center(), {area.width() / 2, 0}, {0, area.height() / 2},
                shareOf({{}, area.size()}, QSize(texture->width(), texture->height())), {});
        flush(*texture);
    }
}

void QuadRenderer::draw(const Sprites& sprites) {
    use(spriteProgram_);
    for (auto sprite = sprites.begin(); sprite != sprites.end();) {
        const QImage& sheet = sprite->cutout.sheet;
        // Neighbours on the same sheet share one draw call. Sprites are not sorted by sheet, since
        // that would change which lies on top: sheets A, A, B, A take three calls.
        for (; sprite != sprites.end() && sprite->cutout.sheet.cacheKey() == sheet.cacheKey(); ++sprite)
            addSprite(*sprite);
        // The whole run may have been culled, and `flush()` needs at least one vertex.
        if (!vertices_.empty())
            flush(textureOf(sheet));
    }
}

void QuadRenderer::endFrame() {
    // Call this once, after the last pass: a sheet not drawn so far would be dropped here even if
    // a later pass needed it. The flags are reset only after the sweep has read them.
    std::erase_if(sheets_, [](auto& entry) {
        return !entry.second.wasDrawn && entry.second.texture->height() < kKeptSheetHeight;
    });
    for (auto& [key, sheet] : sheets_)
        sheet.wasDrawn = false;
}

void QuadRenderer::use(QOpenGLShaderProgram& program) {
    QMatrix4x4 projection;
    projection.ortho(shown_);
    program.bind();
    program.setUniformValue("projection", projection);
}

void QuadRenderer::addSprite(const Sprite& sprite) {
    const Cutout& cutout = sprite.cutout;
    const double halfWidth = cutout.size.width() * sprite.scale.width() / 2;
    const double halfHeight = cutout.size.height() * sprite.scale.height() / 2;
    // No corner lies farther from the centre than this, whatever the rotation: a sprite of 40 by
    // 30 gets 20 + 15 = 35, and its corners are 25 away. The absolute values allow for negative
    // scales.
    const double reach = std::abs(halfWidth) + std::abs(halfHeight);
    // Only the height is measured against the limit: 10 map pixels at a scale of 0.1 cover 1 pixel
    // and are skipped.
    if (cutout.sheet.isNull() || 2 * std::abs(halfHeight) * scale_ < kSmallestSpritePixels ||
        !shown_.adjusted(-reach, -reach, reach, reach).contains(sprite.centre))
        return;

    // With premultiplied blending, a colour without alpha is pure added light; so glows need no batch of their own.
    const double alpha = std::clamp(sprite.alpha * opacity_, 0.0, 1.0);
    // Premultiplies the tint: at an alpha of 0.5 a channel of 200 becomes 100, and the 255 for
    // alpha becomes 128.
    const auto faded = [alpha](int channel) { return static_cast<std::uint8_t>(std::lround(channel * alpha)); };
    const QPointF heading = polar(1, sprite.rotation);
    // The second vector is the heading turned by a quarter: (1, 0) gives (0, 1), which points down
    // because y grows downwards here.
    addQuad(sprite.centre, heading * halfWidth, QPointF(-heading.y(), heading.x()) * halfHeight,
            shareOf(cutout.source, cutout.sheet.size()),
            {faded(qRed(sprite.tint)), faded(qGreen(sprite.tint)), faded(qBlue(sprite.tint)),
             faded(sprite.glows ? 0 : 255)});
}

void QuadRenderer::addQuad(QPointF centre, QPointF halfAcross, QPointF halfDown, const QRectF& uv,
                           std::array<std::uint8_t, 4> colour) {
    // Two triangles that share the diagonal from top left to bottom right. The signs pick the
    // corner and its texture coordinate alike, so the picture turns with the quad.
    constexpr std::pair<int, int> kCorners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
    for (const auto& [across, down] : kCorners) {
        const QPointF corner = centre + halfAcross * across + halfDown * down;
        vertices_.push_back({static_cast<float>(corner.x()), static_cast<float>(corner.y()),
                             static_cast<float>(across < 0 ? uv.left() : uv.right()),
                             static_cast<float>(down < 0 ? uv.top() : uv.bottom()), colour});
    }
}

void QuadRenderer::flush(QOpenGLTexture& texture) {
    texture.bind(0);
    const Vertex& first = vertices_.front();
    // These are addresses inside `vertices_`, read when the draw call is made, so the list must
    // not change before then.
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.x);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.u);
    // `GL_TRUE` scales the bytes to the range 0 to 1, so 255 reaches the shader as 1.
    glVertexAttribPointer(kColour, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), first.colour.data());
    for (const GLuint attribute : {kPosition, kUv, kColour})
        glEnableVertexAttribArray(attribute);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    for (const GLuint attribute : {kPosition, kUv, kColour})
        glDisableVertexAttribArray(attribute);
    vertices_.clear();
}

QOpenGLTexture& QuadRenderer::textureOf(const QImage& image) {
    // A new key gets an entry without a texture, which is filled below. An image's cache key
    // changes when its pixels are altered, so an altered sheet gets a new texture.
    Sheet& sheet = sheets_[image.cacheKey()];
    sheet.wasDrawn = true;
    if (!sheet.texture) {
        sheet.texture = makeTexture(image.size(), kSheetMipLevel);
        // Reads the one nearest level instead of the blend of two that `makeTexture()` sets.
        sheet.texture->setMinificationFilter(QOpenGLTexture::LinearMipMapNearest);
        upload(*sheet.texture, image, image.rect());
    }
    return *sheet.texture;
}

} // namespace outland
