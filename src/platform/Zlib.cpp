#include "platform/Zlib.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <limits>

namespace outland {
namespace {

// Setting a stream up allocates its window and tables, a quarter of a megabyte to deflate, and costs more than
// compressing or inflating a record does. So each thread keeps one stream of each kind and resets it for every record,
// which leaves it just as a new one would be: the bytes that peers read are the same.

const Bytef* bytesOf(QByteArrayView bytes) {
    return reinterpret_cast<const Bytef*>(bytes.data());
}

/// The thread's stream for compressing, at the default level.
class Deflater {
public:
    Deflater() : isOpen_(deflateInit(&state_, Z_DEFAULT_COMPRESSION) == Z_OK) {}
    ~Deflater() {
        if (isOpen_)
            deflateEnd(&state_);
    }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    /// The stream, as fresh as a new one with that dictionary; null if it could not be set up.
    z_stream* fresh(QByteArrayView dictionary) {
        if (!isOpen_ || deflateReset(&state_) != Z_OK)
            return nullptr;
        if (!dictionary.isEmpty() &&
            deflateSetDictionary(&state_, bytesOf(dictionary), static_cast<uInt>(dictionary.size())) != Z_OK)
            return nullptr;
        return &state_;
    }

private:
    z_stream state_{};
    bool isOpen_;
};

/// The thread's stream for inflating.
class Inflater {
public:
    Inflater() : isOpen_(inflateInit(&state_) == Z_OK) {}
    ~Inflater() {
        if (isOpen_)
            inflateEnd(&state_);
    }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    /// The stream, as fresh as a new one, which checks what it inflates against the stream's checksum.
    z_stream* fresh() {
        return isOpen_ && inflateReset(&state_) == Z_OK && inflateValidate(&state_, 1) == Z_OK ? &state_ : nullptr;
    }

private:
    z_stream state_{};
    bool isOpen_;
};

/// One stream being inflated on the thread's inflater. Only one at a time: nothing that uses it calls out.
class Inflation {
public:
    Inflation(QByteArrayView stream, QByteArrayView dictionary) : state_(inflater().fresh()), dictionary_(dictionary) {
        if (state_) {
            state_->next_in = bytesOf(stream);
            state_->avail_in = static_cast<uInt>(stream.size());
            // A reset leaves the last output where it was.
            state_->next_out = nullptr;
            state_->avail_out = 0;
        }
    }

    bool isOpen() const { return state_; }
    /// From here on the stream's checksum is not kept, nor checked at its end.
    void stopChecking() { inflateValidate(state_, 0); }
    /// How much of the last output given is still unfilled, at its end.
    qsizetype unfilled() const { return state_->avail_out; }

    /// Inflates into `bytes` from `filled` up to its end. zlib checks that a dictionary is the one that the stream
    /// names.
    int inflateInto(QByteArray& bytes, qsizetype filled, int flush) {
        state_->next_out = reinterpret_cast<Bytef*>(bytes.data() + filled);
        state_->avail_out = static_cast<uInt>(bytes.size() - filled);
        int status = inflate(state_, flush);
        if (status == Z_NEED_DICT) {
            if (dictionary_.isEmpty() ||
                inflateSetDictionary(state_, bytesOf(dictionary_), static_cast<uInt>(dictionary_.size())) != Z_OK)
                return Z_DATA_ERROR;
            status = inflate(state_, flush);
        }
        return status;
    }

private:
    static Inflater& inflater() {
        thread_local Inflater kInflater;
        return kInflater;
    }

    z_stream* state_;
    QByteArrayView dictionary_;
};

} // namespace

QByteArray zlibCompress(QByteArrayView bytes, QByteArrayView dictionary) {
    thread_local Deflater deflater;
    z_stream* state = deflater.fresh(dictionary);
    if (!state)
        return {};
    QByteArray stream(static_cast<qsizetype>(deflateBound(state, bytes.size())), Qt::Uninitialized);
    state->next_in = bytesOf(bytes);
    state->next_out = reinterpret_cast<Bytef*>(stream.data());

    // zlib counts in 32 bits, so a longer input goes in by parts.
    constexpr qsizetype kMaxPart = std::numeric_limits<uInt>::max();
    qsizetype inputLeft = bytes.size();
    qsizetype outputLeft = stream.size();
    int status = Z_OK;
    while (status == Z_OK) {
        if (state->avail_in == 0) {
            state->avail_in = static_cast<uInt>(std::min(inputLeft, kMaxPart));
            inputLeft -= state->avail_in;
        }
        if (state->avail_out == 0) {
            state->avail_out = static_cast<uInt>(std::min(outputLeft, kMaxPart));
            outputLeft -= state->avail_out;
        }
        status = deflate(state, inputLeft > 0 ? Z_NO_FLUSH : Z_FINISH);
    }
    if (status != Z_STREAM_END)
        return {};
    // A record is cut to size in place, since a copy would cost an allocation of its own for a few hundred bytes; only
    // a stream that leaves much of its room unused, as a large map may, is copied to let that room go.
    constexpr qsizetype kMaxUnusedBytes = 4 << 10;
    const auto size = static_cast<qsizetype>(state->total_out);
    if (stream.size() - size > kMaxUnusedBytes)
        return stream.first(size);
    stream.truncate(size);
    return stream;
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
    // Most streams inflate to a few times their size and fit a first guess. Room for one byte beyond the limit tells a
    // stream that just fits from one that does not.
    QByteArray bytes(std::min(4 * stream.size() + 256, maxBytes + 1), Qt::Uninitialized);
    qsizetype length = 0;
    {
        Inflation inflation(stream, dictionary);
        if (!inflation.isOpen())
            return std::nullopt;
        int status = inflation.inflateInto(bytes, 0, Z_NO_FLUSH);
        length = bytes.size() - inflation.unfilled();
        if (status == Z_STREAM_END) {
            bytes.truncate(length);
            return length <= maxBytes ? std::optional(bytes) : std::nullopt;
        }
        // The rest is counted before it is kept, so that a stream which inflates far past the limit, as a forged one
        // may, is refused without growing a buffer to the limit first. Counting needs no checksum, which took a fifth
        // as long again as inflating: what is kept is inflated once more, and checked then.
        inflation.stopChecking();
        QByteArray scratch(std::min<qsizetype>(maxBytes + 1, 64 << 10), Qt::Uninitialized);
        while (status == Z_OK && inflation.unfilled() == 0 && length <= maxBytes) {
            status = inflation.inflateInto(scratch, 0, Z_NO_FLUSH);
            length += scratch.size() - inflation.unfilled();
        }
        if (status != Z_STREAM_END || length > maxBytes)
            return std::nullopt;
    }
    bytes = QByteArray(length, Qt::Uninitialized);
    Inflation inflation(stream, dictionary);
    if (inflation.inflateInto(bytes, 0, Z_FINISH) != Z_STREAM_END || inflation.unfilled() != 0)
        return std::nullopt;
    return bytes;
}

} // namespace outland
