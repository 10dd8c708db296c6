#include "bake/Bake.h"

namespace outland::bake {

void run(const QDir&, const Output& output) {
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(qRgba(8, 14, 48, 140));
    output.save("terrain_night_BG.png", picture);
}

} // namespace outland::bake
