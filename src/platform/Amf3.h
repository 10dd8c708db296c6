#pragma once

#include <cstdint>

// What the reader and the writer of Action Message Format 3 share.

namespace outland::amf3 {

/// The byte that leads each value. Dates, XML, vectors and dictionaries have markers too, but the game has no use for
/// them.
enum class Marker : std::uint8_t {
    Undefined = 0x00,
    Null = 0x01,
    False = 0x02,
    True = 0x03,
    Integer = 0x04,
    Double = 0x05,
    String = 0x06,
    Array = 0x09,
    Object = 0x0a,
    ByteArray = 0x0c,
};

// Integers have 29 bits, sign included.
inline constexpr int kMinInteger = -(1 << 28);
inline constexpr int kMaxInteger = (1 << 28) - 1;

// The low bits of the number that follows a marker. Where an "inline" bit is clear, the bits above it are the index of
// something that came before.
inline constexpr std::uint32_t kInlineValue = 1;
inline constexpr std::uint32_t kInlineTraits = 2;
inline constexpr std::uint32_t kExternalizable = 4;
inline constexpr std::uint32_t kDynamic = 8;

} // namespace outland::amf3
