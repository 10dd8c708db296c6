/*
 * Feeds each input to two readers: decodePayload, whose result is dropped, and readAmf3, whose
 * value must survive being written and read once more.
 */
#include "fuzz/FuzzTarget.h"
#include "platform/Payload.h"

namespace outland::fuzz {

std::vector<QByteArray> corpus() {
    const Value record = Record{{"a", List{1, -1, 0.5, true, {}}}, {"b", "a"}, {"c", QByteArray("bytes")}};
    const QByteArray sealedAndShared = QByteArray::fromHex("09 07 01  0a 13 03 50 03 78 04 05  0a 01 06 02  0a 02");
    return {amf3Of(record), encodePayload(record), sealedAndShared};
}

void run(const QByteArray& input) {
    constexpr std::size_t kMaxValues = 10'000;
    decodePayload(input, kMaxValues);

    // Whatever can be read can be written, and reads back the same.
    if (const auto value = readAmf3(input, kMaxValues)) {
        const QByteArray written = amf3Of(*value);
        const auto again = readAmf3(written, kMaxValues);
        // Compares the two written forms rather than the input with the first, since AMF3 allows
        // one value several encodings.
        check(again && amf3Of(*again) == written);
    }
}

} // namespace outland::fuzz
