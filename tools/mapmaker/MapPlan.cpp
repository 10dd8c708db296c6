/*
 * Reads a plan from JSON and tells how settled a spot is. Qt turns missing or mistyped values into
 * empty strings, zeros or empty lists, so parsing runs through and a single check then decides.
 * The sketch is filled only after that check, because it indexes every row by the width of the
 * first.
 */
#include "mapmaker/MapPlan.h"

#include "Noise.h"
#include "maps/MapLimits.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace outland {
namespace {

constexpr double kOpenWater = -3;

QPointF pointOf(const QJsonValue& pair) {
    return {pair[0].toDouble(), pair[1].toDouble()};
}

std::vector<QPolygonF> routesOf(const QJsonValue& list) {
    std::vector<QPolygonF> routes;
    // The route is added before its points, so an empty entry still yields an empty route.
    for (const QJsonValue& route : list.toArray())
        std::ranges::transform(route.toArray(), std::back_inserter(routes.emplace_back()), pointOf);
    return routes;
}

} // namespace

double MapPlan::settlementAt(QPointF at) const {
    double settlement = 0;
    for (const auto& [centre, radius] : villages) {
        const QPointF offset = (at - centre) / radius;
        // The distance is squared: 1 within about 0.55 radii, 0 beyond about 1.73. Taking the
        // largest keeps overlapping villages at 1 or less.
        settlement = std::max(settlement, smoothStep(3, 0.3, QPointF::dotProduct(offset, offset)));
    }
    return settlement;
}

std::optional<MapPlan> MapPlan::fromJson(const QByteArray& json) {
    const QJsonObject source = QJsonDocument::fromJson(json).object();
    const QStringList rows = source["sketch"].toVariant().toStringList();
    // Without rows, value(0) is an empty string where rows[0] would be out of range; the sketch is
    // then empty and turned down below.
    MapPlan plan{.name = source["name"].toString(),
                 .size = {source["width"].toInt(), source["height"].toInt()},
                 .seed = static_cast<std::uint32_t>(source["seed"].toInt()),
                 .sketch = Field<double>(QSize(int(rows.value(0).size()), int(rows.size()))),
                 .moisture = source["moisture"].toDouble(),
                 .treeLine = source["treeLine"].toDouble(),
                 .roads = routesOf(source["roads"]),
                 .tracks = routesOf(source["tracks"])};
    const bool isRagged = std::ranges::any_of(rows, [&](const QString& row) { return row.size() != rows[0].size(); });
    if (plan.name.isEmpty() || !isWithinMapLimits(plan.size.width(), plan.size.height()) ||
        plan.sketch.size().isEmpty() || isRagged)
        return std::nullopt;

    plan.sketch.forEach([&](QPoint at) {
        const QChar mark = rows[at.y()][at.x()];
        plan.sketch[at] = mark.isDigit() ? mark.digitValue() : kOpenWater;
    });
    for (const QJsonValue& village : source["villages"].toArray())
        plan.villages.push_back({pointOf(village["at"]), village["radius"].toDouble()});
    return plan;
}

} // namespace outland
