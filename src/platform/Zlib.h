#pragma once

#include <QByteArray>

#include <optional>

namespace outland {

inline constexpr qsizetype kMaxInflatedBytes = 16 << 20;

/// One zlib stream (RFC 1950), with no length in front of it.
QByteArray zlibCompress(QByteArrayView bytes);

/// The first `count` bytes that the stream inflates to, or fewer if it holds fewer; none if they cannot be read. It
/// inflates no further, so that a look at the start of much costs little.
std::optional<QByteArray> zlibPeek(QByteArrayView stream, qsizetype count);

/// None if the stream is damaged, cut short or holds more than `maxBytes`.
std::optional<QByteArray> zlibUncompress(QByteArrayView stream, qsizetype maxBytes = kMaxInflatedBytes);

} // namespace outland
