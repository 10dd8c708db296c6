#pragma once

#include "platform/Amf3.h"
#include "platform/Record.h"

#include <array>
#include <memory_resource>
#include <string>
#include <unordered_map>

namespace outland {

/// Serialises one AMF3 value piece by piece, so that a long list of cells need not be built as a `Record` first.
class Amf3Writer {
public:
    Amf3Writer() { out_.reserve(kFirstBytes); }

    void write(const Value& value);

    /// Exactly `length` values must follow.
    void beginList(std::size_t length);

    /// Fields follow, each a `key` and a value, and then `endRecord`.
    void beginRecord();
    /// `name` must not be empty: that is how a record ends.
    void key(std::string_view name) { writeString(name); }
    void endRecord() { writeString({}); }

    void field(std::string_view name, const Value& value) {
        key(name);
        write(value);
    }

    QByteArray bytes() const { return out_; }

private:
    struct StringHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    // Room for most records of the game, and for the table of their strings, before any is allocated on its own.
    static constexpr qsizetype kFirstBytes = 512;
    static constexpr std::size_t kArenaBytes = 4096;

    void writeMarker(amf3::Marker marker) { out_ += static_cast<char>(marker); }
    void writeU29(std::uint32_t number);
    void writeLength(std::size_t length);
    void writeNumber(const Value& number);
    void writeText(const QString& text);
    void writeString(std::string_view utf8);

    QByteArray out_;
    std::string text_; ///< The last text in UTF-8.
    std::array<std::byte, kArenaBytes> arena_;
    std::pmr::monotonic_buffer_resource memory_{arena_.data(), arena_.size()};
    std::pmr::unordered_map<std::pmr::string, std::uint32_t, StringHash, std::equal_to<>> stringIndexes_{&memory_};
    bool hasTraits_ = false;
};

} // namespace outland
