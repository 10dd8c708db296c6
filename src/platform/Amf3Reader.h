#pragma once

#include "platform/Record.h"

namespace outland {

inline constexpr int kMaxNestingLevels = 32;

/// Enough for a million cell records of four fields each.
inline constexpr std::size_t kMaxDecodedValues = 6 << 20;

/// Reads one AMF3 value from the start of `bytes`, which may come from anybody. Null reads as undefined.
///
/// There is none if the bytes are truncated or malformed, refer to a value from within itself, nest too deep or hold
/// more than `maxValues` values. A reference shares the memory of what it refers to but counts toward both limits as a
/// copy would, so the result is safe to walk.
std::optional<Value> readAmf3(QByteArrayView bytes, std::size_t maxValues = kMaxDecodedValues);

} // namespace outland
