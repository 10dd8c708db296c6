#pragma once

#include "platform/Amf3.h"
#include "platform/Record.h"

#include <string>
#include <unordered_map>

namespace outland {

/// Serialises one AMF3 value piece by piece, so that a long list of cells need not be built as a `Record` first.
class Amf3Writer {
public:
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

    QByteArray bytes() const { return QByteArray::fromStdString(out_); }

private:
    struct StringHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    void writeMarker(amf3::Marker marker) { out_ += static_cast<char>(marker); }
    void writeU29(std::uint32_t number);
    void writeLength(std::size_t length);
    void writeNumber(const Value& number);
    void writeString(std::string_view utf8);

    std::string out_;
    std::unordered_map<std::string, std::uint32_t, StringHash, std::equal_to<>> stringIndexes_;
    bool hasTraits_ = false;
};

} // namespace outland
