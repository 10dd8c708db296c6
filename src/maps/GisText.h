#pragma once

#include "maps/StoredGrid.h"

#include <QByteArray>

#include <variant>

// Maps as comma-separated GIS points: a line of column names, then one line for each cell, row by row.

namespace outland {

class TerrainGrid;

/// Enough for the largest map at 64 bytes a line.
inline constexpr qint64 kMaxGisTextBytes = 256 << 20;

enum class GisError { NoCells, TooLarge };

/// Cells are placed by the order of the lines, a new row beginning wherever `POINT_Y` changes; their picture variants
/// are drawn at random and marked for smoothing.
std::variant<StoredGrid, GisError> readGisText(QByteArrayView text, Random& random);

QByteArray writeGisText(const TerrainGrid& grid);

} // namespace outland
