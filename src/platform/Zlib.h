#pragma once

#include <QByteArray>

#include <optional>

namespace outland {

inline constexpr qsizetype kMaxInflatedBytes = 16 << 20;

/// One zlib stream (RFC 1950), with no length in front of it. With a preset `dictionary`, the stream may refer to it
/// as to bytes that came before its own, and its header names it.
QByteArray zlibCompress(QByteArrayView bytes, QByteArrayView dictionary = {});

/// The first `count` bytes that the stream inflates to, or fewer if it holds fewer; none if they cannot be read. It
/// inflates no further, so that a look at the start of much costs little. A stream made with a preset dictionary reads
/// only with that `dictionary`; one made without reads either way.
std::optional<QByteArray> zlibPeek(QByteArrayView stream, qsizetype count, QByteArrayView dictionary = {});

/// None if the stream is damaged, cut short, holds more than `maxBytes` or needs a dictionary other than `dictionary`.
std::optional<QByteArray> zlibUncompress(QByteArrayView stream, qsizetype maxBytes = kMaxInflatedBytes,
                                         QByteArrayView dictionary = {});

} // namespace outland
