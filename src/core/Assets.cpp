/*
 * Looks up pictures and sounds by key in the built-in resource bundle. Decoded pictures and the
 * atlas are kept in caches that const methods fill on demand, without a lock, so calls must not
 * overlap across threads. Entries are never erased, and the maps do not move them when they grow,
 * which keeps the returned references valid. Sounds are handed out as bytes and not cached.
 */
#include "core/Assets.h"

#include <QLoggingCategory>
#include <QPainter>
#include <QResource>

/// The resource bundle that the build bakes from assets/.
extern "C" const uchar outlandAssetBundle[];

namespace outland {
namespace {

Q_LOGGING_CATEGORY(lcAssets, "outland.assets", QtInfoMsg)

/// The bundle is not compressed, so this copies nothing.
QByteArray bytesOf(const QString& key) {
    return QResource(":/assets/" + key).uncompressedData();
}

QImage decode(const QString& key) {
    QImage picture = QImage::fromData(bytesOf(key));
    if (picture.isNull())
        qCDebug(lcAssets) << "No picture" << key;
    else if (picture.hasAlphaChannel())
        picture.convertTo(QImage::Format_ARGB32_Premultiplied);
    return picture;
}

} // namespace

Assets::Assets() {
    // Static, so the bundle is registered once however many objects are made.
    [[maybe_unused]] static const bool registered = QResource::registerResource(outlandAssetBundle);
}

const QImage& Assets::getTexture(const QString& key) const {
    // A key without a picture gets an entry too, a null image, so the failed decoding is not
    // repeated.
    const auto [entry, isNew] = textures_.try_emplace(key);
    if (isNew)
        entry->second = decode(key);
    return entry->second;
}

const Atlas& Assets::getAtlas() const {
    if (!atlas_)
        atlas_.emplace([this]() -> const QImage& { return getTexture("AtlasQuellcrestTexture"); },
                       bytesOf("AtlasQuellcrestXML"));
    return *atlas_;
}

QByteArray Assets::getSound(const QString& key) const {
    return bytesOf(key);
}

const QImage& Assets::getTerrainBitmapData(const QString& name, int size, int variant) const {
    // These two names are already whole keys and ignore the variant; "tree_1" with variant 0
    // becomes "terrain_tree_1_1".
    const bool isFullKey = name == u"terrain_impassable_1" || name == u"terrain_impassable_2";
    return terrainPicture(isFullKey ? name : "terrain_" + name + '_' + QString::number(variant + 1), size, false);
}

const QImage& Assets::getTerrainBGBitmapData(const QString& name, int size) const {
    return terrainPicture("terrain_" + name + "_BG", size, true);
}

const QImage& Assets::terrainPicture(const QString& key, int size, bool keepAspect) const {
    const auto [entry, isNew] = terrainPictures_.try_emplace(key);
    QImage& picture = entry->second;
    if (!isNew)
        return picture;

    picture = QImage(size, size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    // Keeping the aspect fits only the height: a 200 by 100 source at size 50 becomes 100 by 50,
    // and the square canvas cuts off its right half.
    if (const QImage source = decode(key); !source.isNull())
        QPainter(&picture).drawImage(0, 0, keepAspect ? source.scaledToHeight(size) : source.scaled(size, size));
    return picture;
}

} // namespace outland
