#pragma once

#include <QImage>

namespace outland {

struct StoredGrid;

/// The middle square of a rectangular map, as the game draws it by day. Map cards show squares.
QImage paintThumbnail(const StoredGrid& stored);

} // namespace outland
