/*
 * Reads the region list from XML once, sorts it by name, and answers both exact and prefix lookups
 * by binary search on that order. The picture itself is fetched through a callback only when
 * pixels are needed.
 */
#include "core/Atlas.h"

#include <QXmlStreamReader>

#include <algorithm>

namespace outland {
namespace {

AtlasRegion readRegion(const QXmlStreamAttributes& attributes) {
    // An attribute that is absent or not a number reads as 0.
    const auto whole = [&](const char* name) { return attributes.value(QLatin1String(name)).toInt(); };
    const auto real = [&](const char* name) { return attributes.value(QLatin1String(name)).toDouble(); };
    return {attributes.value(QLatin1String("name")).toString(),
            {whole("x"), whole("y"), whole("width"), whole("height")},
            {real("logicalWidth"), real("logicalHeight")}};
}

} // namespace

Atlas::Atlas(std::function<const QImage&()> image, const QByteArray& description) : image_(std::move(image)) {
    for (QXmlStreamReader xml(description); !xml.atEnd();) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"Region")
            regions_.push_back(readRegion(xml.attributes()));
    }
    // Both searches in frames() depend on this order.
    std::ranges::sort(regions_, std::less{}, &AtlasRegion::name);
}

const AtlasRegion* Atlas::region(QStringView name) const {
    // An exact match sorts before longer names that begin with it, "tank" before "tank_1", so
    // looking at the first candidate is enough.
    const auto candidates = frames(name);
    return !candidates.empty() && candidates.front().name == name ? &candidates.front() : nullptr;
}

std::span<const AtlasRegion> Atlas::frames(QStringView prefix) const {
    // Names sharing a prefix lie side by side: the first search skips those that sort before it,
    // the second finds where the run ends.
    const auto first = std::partition_point(regions_.begin(), regions_.end(),
                                            [&](const AtlasRegion& each) { return each.name < prefix; });
    const auto last = std::partition_point(first, regions_.end(),
                                           [&](const AtlasRegion& each) { return each.name.startsWith(prefix); });
    return {first, last};
}

QImage Atlas::picture(QStringView name) const {
    const AtlasRegion* found = region(name);
    return found ? image().copy(found->rect) : QImage();
}

} // namespace outland
