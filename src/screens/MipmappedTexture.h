#pragma once

#include <QOpenGLTexture>

#include <memory>

namespace outland {

/// An empty texture with levels down to `deepestLevel` halvings. An OpenGL context must be current.
std::unique_ptr<QOpenGLTexture> makeTexture(QSize size, int deepestLevel);

/// Copies one area of a premultiplied image to the same place in every level of the texture. Unlike having the driver
/// make the levels anew, this costs in proportion to the area, whose corner must lie on a texel of the deepest level.
void upload(QOpenGLTexture& texture, const QImage& image, QRect area);

} // namespace outland
