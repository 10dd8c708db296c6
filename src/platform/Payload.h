#pragma once

#include "platform/Amf3Reader.h"

// Game data and stored maps travel as payloads: one AMF3 value in one zlib stream. Safe on any thread.

namespace outland {

/// With a preset `dictionary` for the stream, as `zlibCompress` takes one.
QByteArray encodePayload(const Value& value, QByteArrayView dictionary = {});

/// None if the bytes are no payload or break a limit of `zlibUncompress` or `readAmf3`.
std::optional<Value> decodePayload(QByteArrayView payload, std::size_t maxValues = kMaxDecodedValues,
                                   QByteArrayView dictionary = {});

} // namespace outland
