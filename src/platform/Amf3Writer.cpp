/*
 * Encodes values as AMF3 by appending to one byte buffer, front to back. `write` picks the
 * encoding by the kind of value and recurses into lists and records through the same steps that
 * callers may use piecemeal. Strings already written and the one set of record traits become back
 * references, so the state behind these must last as long as the buffer and number things just as
 * a reader will.
 */
#include "platform/Amf3Writer.h"

#include <QtEndian>

#include <algorithm>

namespace outland {

using namespace amf3;

void Amf3Writer::write(const Value& value) {
    if (value.number()) {
        writeNumber(value);
    } else if (const bool* flag = value.flag()) {
        writeMarker(*flag ? Marker::True : Marker::False);
    } else if (const QString* text = value.text()) {
        writeMarker(Marker::String);
        writeText(*text);
    } else if (const QByteArray* bytes = value.bytes()) {
        writeMarker(Marker::ByteArray);
        writeLength(bytes->size());
        out_.append(bytes->constData(), bytes->size());
    } else if (const List* list = value.list()) {
        beginList(list->size());
        for (const Value& entry : *list)
            write(entry);
    } else if (const Record* record = value.record()) {
        beginRecord();
        for (const Field& each : *record)
            field(each.name(), each.value);
        endRecord();
    } else {
        writeMarker(Marker::Undefined);
    }
}

void Amf3Writer::beginList(std::size_t length) {
    writeMarker(Marker::Array);
    writeLength(length);
    writeString({}); // No named entries.
}

void Amf3Writer::beginRecord() {
    writeMarker(Marker::Object);
    // Every record is anonymous and dynamic, so all but the first refer to the first one's traits.
    if (std::exchange(hasTraits_, true)) {
        // With the traits bit clear, the bits above it are an index, here 0 for the first traits.
        writeU29(kInlineValue);
    } else {
        // This is 1 + 2 + 8 = 11, with a sealed key count of zero above the flags; the empty
        // string after it is the class name.
        writeU29(kInlineValue | kInlineTraits | kDynamic);
        writeString({});
    }
}

void Amf3Writer::writeU29(std::uint32_t number) {
    // Seven bits a byte, the high bit saying that more follow; a fourth byte holds eight.
    const int lastBits = number < (1u << 21) ? 7 : 8;
    // With seven last bits, leading groups that are zero are left out: 300 becomes 0x82 0x2c. With
    // eight, all three are written even if zero, since a reader takes eight bits only from a
    // fourth byte.
    for (int shift = lastBits + 14; shift >= lastBits; shift -= 7) {
        if (lastBits == 8 || number >> shift)
            out_ += static_cast<char>(0x80 | (number >> shift));
    }
    out_ += static_cast<char>(number & ((1u << lastBits) - 1));
}

void Amf3Writer::writeLength(std::size_t length) {
    writeU29(static_cast<std::uint32_t>(length) << 1 | kInlineValue);
}

void Amf3Writer::writeNumber(const Value& number) {
    if (const auto whole = number.integer(); whole && *whole >= kMinInteger && *whole <= kMaxInteger) {
        writeMarker(Marker::Integer);
        // The mask keeps the low 29 bits of the two's complement: -1 becomes 0x1fffffff, and the
        // reader's shift up and back by three restores the sign.
        writeU29(static_cast<std::uint32_t>(*whole) & ((1u << 29) - 1));
        return;
    }
    char bigEndian[sizeof(double)];
    qToBigEndian(*number.number(), bigEndian);
    writeMarker(Marker::Double);
    out_.append(bigEndian, sizeof bigEndian);
}

void Amf3Writer::writeText(const QString& text) {
    // Nearly every text of the game is plain ASCII, whose UTF-8 is its characters as they are, made here without
    // allocating anything.
    if (std::ranges::all_of(text, [](QChar character) { return character.unicode() < 0x80; })) {
        text_.resize(static_cast<std::size_t>(text.size()));
        std::ranges::transform(text, text_.begin(),
                               [](QChar character) { return static_cast<char>(character.unicode()); });
    } else {
        text_ = text.toStdString();
    }
    writeString(text_);
}

void Amf3Writer::writeString(std::string_view utf8) {
    // The empty string gets no index, as the reader stores none for it; counting it would shift
    // every later reference.
    if (!utf8.empty()) {
        if (const auto known = stringIndexes_.find(utf8); known != stringIndexes_.end()) {
            writeU29(known->second << 1);
            return;
        }
        stringIndexes_.emplace(utf8, stringIndexes_.size());
    }
    writeLength(utf8.size());
    out_.append(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace outland
