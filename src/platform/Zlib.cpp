#include "platform/Zlib.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>

namespace outland {

namespace {

/// One stream being deflated at once, ended however it goes.
class Deflation {
public:
    Deflation() : isOpen_(deflateInit(&state_, Z_DEFAULT_COMPRESSION) == Z_OK) {}
    ~Deflation() {
        if (isOpen_)
            deflateEnd(&state_);
    }
    Deflation(const Deflation&) = delete;
    Deflation& operator=(const Deflation&) = delete;

    QByteArray deflateAll(QByteArrayView bytes, QByteArrayView dictionary) {
        if (!isOpen_ || (!dictionary.isEmpty() && deflateSetDictionary(&state_, bytesOf(dictionary),
                                                                       static_cast<uInt>(dictionary.size())) != Z_OK))
            return {};
        QByteArray stream(static_cast<qsizetype>(deflateBound(&state_, bytes.size())), Qt::Uninitialized);
        state_.next_in = bytesOf(bytes);
        state_.avail_in = static_cast<uInt>(bytes.size());
        state_.next_out = reinterpret_cast<Bytef*>(stream.data());
        state_.avail_out = static_cast<uInt>(stream.size());
        if (deflate(&state_, Z_FINISH) != Z_STREAM_END)
            return {};
        return stream.first(static_cast<qsizetype>(state_.total_out));
    }

private:
    static const Bytef* bytesOf(QByteArrayView bytes) { return reinterpret_cast<const Bytef*>(bytes.data()); }

    z_stream state_{};
    bool isOpen_;
};

/// One stream being inflated, ended however its reader leaves it.
class Inflation {
public:
    Inflation(QByteArrayView stream, QByteArrayView dictionary)
        : dictionary_(dictionary), isOpen_(inflateInit(&state_) == Z_OK) {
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

    /// Inflates into `bytes` from `filled` up to its end. zlib checks that a dictionary is the one that the stream
    /// names.
    int inflateInto(QByteArray& bytes, qsizetype filled, int flush) {
        state_.next_out = reinterpret_cast<Bytef*>(bytes.data() + filled);
        state_.avail_out = static_cast<uInt>(bytes.size() - filled);
        int status = inflate(&state_, flush);
        if (status == Z_NEED_DICT) {
            if (dictionary_.isEmpty() ||
                inflateSetDictionary(&state_, reinterpret_cast<const Bytef*>(dictionary_.data()),
                                     static_cast<uInt>(dictionary_.size())) != Z_OK)
                return Z_DATA_ERROR;
            status = inflate(&state_, flush);
        }
        return status;
    }

private:
    z_stream state_{};
    QByteArrayView dictionary_;
    bool isOpen_;
};

} // namespace

QByteArray zlibCompress(QByteArrayView bytes, QByteArrayView dictionary) {
    return Deflation().deflateAll(bytes, dictionary);
}

std::optional<QByteArray> zlibPeek(QByteArrayView stream, qsizetype count, QByteArrayView dictionary) {
    Inflation inflation(stream, dictionary);
    if (!inflation.isOpen())
        return std::nullopt;
    QByteArray bytes(count, Qt::Uninitialized);
    const int status = inflation.inflateInto(bytes, 0, Z_SYNC_FLUSH);
    if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
        return std::nullopt;
    bytes.chop(inflation.unfilled());
    return bytes;
}

std::optional<QByteArray> zlibUncompress(QByteArrayView stream, qsizetype maxBytes, QByteArrayView dictionary) {
    Inflation inflation(stream, dictionary);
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
