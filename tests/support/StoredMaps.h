/*
 * Fills a map in memory by formula and cuts it into the sections that a service would store, as
 * raw payloads or as documents. Both lists follow the order of `header.sections()`, so entries
 * with the same index describe the same section.
 */
#pragma once

#include "maps/MapSection.h"

namespace outland::test {

/// A map as the service would hold it. The cells differ from place to place and from version to version.
struct StoredMap {
    StoredMap(const QString& name, int width, int height, std::optional<int> version = 0)
        : header{name, name, width, height, QStringLiteral("original"), version, QStringLiteral("Surveyor")},
          grid(blankGrid(header)) {
        for (int i = 0; i < width; ++i) {
            for (int j = 0; j < height; ++j) {
                // Cell (3, 2) of version 1 gets type (3 + 4) % `kTerrainTypeCount`, then 4.5, 2
                // and 2. No version counts as 0.
                grid.columns[i][j] = {static_cast<TerrainType>((i + 2 * j) % kTerrainTypeCount),
                                      i + j / 4.0 + version.value_or(0), (i + j) % 3, j % 3};
            }
        }
    }

    std::vector<QByteArray> payloads() const {
        std::vector<QByteArray> all;
        for (const QPoint position : header.sections())
            all.push_back(MapSection::cutFrom(grid, position).ba);
        return all;
    }

    QList<QCborMap> sectionDocuments() const {
        QList<QCborMap> all;
        for (const QPoint position : header.sections())
            all << MapSection::cutFrom(grid, position).toDocument(header);
        return all;
    }

    // Must stay declared before `grid`, which is built from it.
    MapHeader header;
    StoredGrid grid;
};

} // namespace outland::test
