#pragma once

#include <QByteArray>

#include <optional>

namespace outland {

inline constexpr qsizetype kMaxInflatedBytes = 16 << 20;

/// One zlib stream (RFC 1950), with no length in front of it.
QByteArray zlibCompress(QByteArrayView bytes);

/// None if the stream is damaged, cut short or holds more than `kMaxInflatedBytes`.
std::optional<QByteArray> zlibUncompress(QByteArrayView stream);

} // namespace outland
