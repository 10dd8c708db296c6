#pragma once

#include <QImage>
#include <QRect>
#include <QSizeF>
#include <QString>

#include <functional>
#include <span>
#include <vector>

namespace outland {

/// One named picture within the atlas.
struct AtlasRegion {
    QString name;
    QRect rect;  ///< In the atlas picture's pixels.
    QSizeF size; ///< How large it is shown at scale 1, in map pixels. `rect` is larger, to stay sharp when zoomed.
};

/// The one picture that holds every icon, sprite, marker and panel skin, and where each of them lies in it.
class Atlas {
public:
    /// `description` is XML with one `<Region name x y width height logicalWidth logicalHeight/>` for each region.
    /// `image` is not called until pixels are wanted: the rules ask only for sizes.
    Atlas(std::function<const QImage&()> image, const QByteArray& description);

    const QImage& image() const { return image_(); }

    /// Null if there is no such region.
    const AtlasRegion* region(QStringView name) const;

    /// The regions whose names begin with `prefix`, in name order.
    std::span<const AtlasRegion> frames(QStringView prefix) const;

    /// A copy of one region's pixels; a null image if there is no such region.
    QImage picture(QStringView name) const;

private:
    std::function<const QImage&()> image_;
    std::vector<AtlasRegion> regions_; ///< Sorted by name.
};

} // namespace outland
