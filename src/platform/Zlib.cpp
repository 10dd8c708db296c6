#include "platform/Zlib.h"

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

namespace {

/// One stream being inflated, ended however its reader leaves it.
class Inflation {
public:
    explicit Inflation(QByteArrayView stream) : isOpen_(inflateInit(&state_) == Z_OK) {
        state_.next_in = reinterpret_cast<const Bytef*>(stream.data());
        state_.avail_in = static_cast<uInt>(stream.size());
    }
    ~Inflation() {
        if (isOpen_)
            inflateEnd(&state_);
    }
    Inflation(const Inflation&) = delete;
    Inflation& operator=(const Inflation&) = delete;

    bool isOpen() const { return isOpen_; }
    /// How much of the last output given is still unfilled, at its end.
    qsizetype unfilled() const { return state_.avail_out; }

    /// Inflates into `bytes` from `filled` up to its end.
    int inflateInto(QByteArray& bytes, qsizetype filled, int flush) {
        state_.next_out = reinterpret_cast<Bytef*>(bytes.data() + filled);
        state_.avail_out = static_cast<uInt>(bytes.size() - filled);
        return inflate(&state_, flush);
    }

private:
    z_stream state_{};
    bool isOpen_;
};

} // namespace

std::optional<QByteArray> zlibPeek(QByteArrayView stream, qsizetype count) {
    Inflation inflation(stream);
    if (!inflation.isOpen())
        return std::nullopt;
    QByteArray bytes(count, Qt::Uninitialized);
    const int status = inflation.inflateInto(bytes, 0, Z_SYNC_FLUSH);
    if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
        return std::nullopt;
    bytes.chop(inflation.unfilled());
    return bytes;
}

std::optional<QByteArray> zlibUncompress(QByteArrayView stream, qsizetype maxBytes) {
    Inflation inflation(stream);
    if (!inflation.isOpen())
        return std::nullopt;

    // Room for one byte beyond the limit tells a stream that just fits from one that does not.
    QByteArray bytes;
    int status = Z_OK;
    while (status == Z_OK && inflation.unfilled() == 0 && bytes.size() <= maxBytes) {
        const qsizetype filled = bytes.size();
        bytes.resize(std::min(2 * filled + 4 * stream.size() + 256, maxBytes + 1));
        status = inflation.inflateInto(bytes, filled, Z_NO_FLUSH);
    }
    bytes.chop(inflation.unfilled());
    if (status != Z_STREAM_END || bytes.size() > maxBytes)
        return std::nullopt;
    return bytes;
}

} // namespace outland
