#pragma once

#include "mapmaker/Field.h"

#include <QPolygonF>
#include <QString>

#include <optional>

namespace outland {

/// What the author of an original map decides; the generator fills in the rest. Positions are in cells.
struct MapPlan {
    struct Village {
        QPointF centre;
        double radius = 0;
    };

    QString name;
    QSize size;
    std::uint32_t seed = 0;

    /// The country in broad strokes: below 0 is water, then from 0 for flats up to 9 for mountains.
    Field<double> sketch{{}};

    double moisture = 0; ///< About 0.3 is scrubland, 0.7 close forest.
    double treeLine = 0; ///< Where woods give way to meadow and then to rock, as a share of the summit's height.
    std::vector<Village> villages;
    std::vector<QPolygonF> roads; ///< The places that each road links.
    std::vector<QPolygonF> tracks;

    /// 1 in the middle of a village, falling to 0 beyond its outskirts.
    double settlementAt(QPointF at) const;

    /// None if the JSON lacks a name, a size within the limits or a rectangular sketch.
    static std::optional<MapPlan> fromJson(const QByteArray& json);
};

} // namespace outland
