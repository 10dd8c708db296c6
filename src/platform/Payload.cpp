#include "platform/Payload.h"

#include "platform/Amf3Writer.h"
#include "platform/Zlib.h"

namespace outland {

QByteArray encodePayload(const Value& value) {
    Amf3Writer writer;
    writer.write(value);
    return zlibCompress(writer.bytes());
}

std::optional<Value> decodePayload(QByteArrayView payload, std::size_t maxValues) {
    const auto bytes = zlibUncompress(payload);
    return bytes ? readAmf3(*bytes, maxValues) : std::nullopt;
}

} // namespace outland
