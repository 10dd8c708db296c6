#include "platform/Zlib.h"

#include <QScopeGuard>

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>

namespace outland {

QByteArray zlibCompress(QByteArrayView bytes) {
    uLongf length = compressBound(bytes.size());
    QByteArray stream(static_cast<qsizetype>(length), Qt::Uninitialized);
    const int status = compress(reinterpret_cast<Bytef*>(stream.data()), &length,
                                reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    return status == Z_OK ? stream.first(static_cast<qsizetype>(length)) : QByteArray();
}

std::optional<QByteArray> zlibPeek(QByteArrayView stream, qsizetype count) {
    z_stream state{};
    if (inflateInit(&state) != Z_OK)
        return std::nullopt;
    const auto cleanUp = qScopeGuard([&state] { inflateEnd(&state); });
    state.next_in = reinterpret_cast<const Bytef*>(stream.data());
    state.avail_in = static_cast<uInt>(stream.size());
    QByteArray bytes(count, Qt::Uninitialized);
    state.next_out = reinterpret_cast<Bytef*>(bytes.data());
    state.avail_out = static_cast<uInt>(count);
    const int status = inflate(&state, Z_SYNC_FLUSH);
    if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
        return std::nullopt;
    bytes.chop(state.avail_out);
    return bytes;
}

std::optional<QByteArray> zlibUncompress(QByteArrayView stream, qsizetype maxBytes) {
    z_stream state{};
    if (inflateInit(&state) != Z_OK)
        return std::nullopt;
    const auto cleanUp = qScopeGuard([&state] { inflateEnd(&state); });
    state.next_in = reinterpret_cast<const Bytef*>(stream.data());
    state.avail_in = static_cast<uInt>(stream.size());

    // Room for one byte beyond the limit tells a stream that just fits from one that does not.
    QByteArray bytes;
    int status = Z_OK;
    while (status == Z_OK && state.avail_out == 0 && bytes.size() <= maxBytes) {
        const qsizetype filled = bytes.size();
        bytes.resize(std::min(2 * filled + 4 * stream.size() + 256, maxBytes + 1));
        state.next_out = reinterpret_cast<Bytef*>(bytes.data() + filled);
        state.avail_out = static_cast<uInt>(bytes.size() - filled);
        status = inflate(&state, Z_NO_FLUSH);
    }
    bytes.chop(state.avail_out);
    if (status != Z_STREAM_END || bytes.size() > maxBytes)
        return std::nullopt;
    return bytes;
}

} // namespace outland
