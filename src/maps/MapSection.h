#pragma once

#include "maps/MapHeader.h"
#include "maps/StoredGrid.h"

namespace outland {

/// One stored block of 128 by 128 cells.
struct MapSection {
    QPoint position; ///< `iGrid` and `jGrid`.
    QByteArray ba;   ///< The payload of its cells.

    /// The block of a grid at this position.
    static MapSection cutFrom(const StoredGrid& grid, QPoint position);

    /// Copies the cells to their places, passing over those that are absent or off the grid, and converts those of an
    /// unversioned map. False if the payload cannot be read.
    [[nodiscard]] bool copyInto(StoredGrid& grid, const MapHeader& header) const;

    /// As the table "maps" holds it. None if it has no position.
    static std::optional<MapSection> fromDocument(const QCborMap& document);
    QCborMap toDocument(const MapHeader& header) const;
};

/// What names a section in the database and on the device.
QString sectionName(const QString& mapKey, QPoint position);

/// A grid of the header's size, which must be within the limits, for its sections to fill.
StoredGrid blankGrid(const MapHeader& header);

/// The grid that one of the oldest maps carries in its header. None if it is unreadable, empty or beyond the limits.
std::optional<StoredGrid> readWholeGrid(const QByteArray& payload);

} // namespace outland
