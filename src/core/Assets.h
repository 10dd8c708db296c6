#pragma once

#include "core/Atlas.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>
#include <unordered_map>

namespace outland {

/// The pictures and sounds that the program carries, each decoded when first asked for and then kept.
///
/// What a lookup returns stays valid for as long as this object lives. Pictures with alpha are ARGB32_Premultiplied.
class Assets {
public:
    static constexpr int kBackgroundCount = 11; ///< Their keys are "bg1" to "bg11".

    Assets();
    Q_DISABLE_COPY_MOVE(Assets)

    /// A background, "logoQuellcrestBlackStrokeWhite", "slogan" or "applicationIcon".
    const QImage& getTexture(const QString& key) const;

    const Atlas& getAtlas() const;

    /// A WAV file.
    QByteArray getSound(const QString& key) const;

    /// The foreground of a cell. `name` is "<type>_<state + 1>" with a `variant` counted from 0, or else
    /// "terrain_impassable_1" or "terrain_impassable_2". Transparent if there is no such picture.
    const QImage& getTerrainBitmapData(const QString& name, int size, int variant = -1) const;

    /// The ground of a cell, "<type>_<state + 1>_<variant + 1>", or one of the overlays "water_1", "water_2",
    /// "retardant", "night" and "nightlite". Transparent if there is no such picture.
    const QImage& getTerrainBGBitmapData(const QString& name, int size) const;

private:
    const QImage& terrainPicture(const QString& key, int size, bool keepAspect) const;

    mutable std::unordered_map<QString, QImage> textures_;
    mutable std::unordered_map<QString, QImage> terrainPictures_;
    mutable std::optional<Atlas> atlas_;
};

} // namespace outland
