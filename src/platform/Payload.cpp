/*
 * Chains the AMF3 and zlib codecs, one for each direction.
 */
#include "platform/Payload.h"

#include "platform/Amf3Writer.h"
#include "platform/Zlib.h"

namespace outland {

QByteArray encodePayload(const Value& value, QByteArrayView dictionary) {
    Amf3Writer writer;
    writer.write(value);
    return zlibCompress(writer.bytes(), dictionary);
}

// Inflation stops at its own byte limit before the AMF3 reader, bounded by `maxValues`, sees
// anything.
std::optional<Value> decodePayload(QByteArrayView payload, std::size_t maxValues, QByteArrayView dictionary) {
    const auto bytes = zlibUncompress(payload, kMaxInflatedBytes, dictionary);
    return bytes ? readAmf3(*bytes, maxValues) : std::nullopt;
}

} // namespace outland
