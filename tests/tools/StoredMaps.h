#pragma once

#include "maps/MapSection.h"
#include "service/server/MapStore.h"

#include <gtest/gtest.h>

namespace outland::test {

/// A map read back from its documents, as a player's game reads it.
inline std::pair<MapHeader, StoredGrid> loadStoredMap(MapStore& store, const QString& key) {
    const MapHeader header = MapHeader::fromDocument(store.load(key)->value());
    StoredGrid grid = blankGrid(header);
    for (const QPoint position : header.sections()) {
        const auto section = MapSection::fromDocument(store.load(sectionName(key, position))->value());
        EXPECT_TRUE(section.value().copyInto(grid, header));
    }
    return {header, std::move(grid)};
}

} // namespace outland::test
