#include "theme/Theming.h"

#include "core/Assets.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickImageProvider>

namespace outland {
namespace {

/// Serves the game's own pictures to QML by name, at the size that an item asks for and in their proportions.
class AssetImages : public QQuickImageProvider {
public:
    using Lookup = std::function<QImage(const QString&)>;

    explicit AssetImages(Lookup lookup) : QQuickImageProvider(Image), lookup_(std::move(lookup)) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& wanted) override {
        const QImage image = lookup_(id);
        *size = image.size();
        if (image.isNull() || wanted.isEmpty())
            return image;
        return image.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

private:
    Lookup lookup_;
};

void installTypeface() {
    QStringList families;
    for (const char* path : {":/fonts/regular", ":/fonts/semibold", ":/fonts/bold"})
        families << QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(path));
    QFont font(families.value(0));
    // Hinted widths are right at one size only, and the interface is scaled.
    font.setHintingPreference(QFont::PreferNoHinting);
    QGuiApplication::setFont(font);
}

} // namespace

void installTheme(QQmlEngine& engine, const Assets& assets) {
    installTypeface();
    engine.addImageProvider(
        "atlas", new AssetImages([&assets](const QString& name) { return assets.getAtlas().picture(name); }));
    engine.addImageProvider("texture",
                            new AssetImages([&assets](const QString& key) { return assets.getTexture(key); }));
}

} // namespace outland
