#pragma once

#include "platform/Amf3.h"
#include "platform/Record.h"
#include "platform/Zlib.h"
#include "support/Choices.h"

#include <QtEndian>

#include <limits>

namespace outland::fuzz {

/// Makes up the bytes that a modified client might send in place of a record: a genuine record with one value swapped
/// for something that the codec must refuse or survive, cut short, trailed by junk, or sent raw or as a zlib bomb.
/// Every string is written in full and every record has traits of its own, so the tables of strings, traits and
/// referable values grow in a known way and a reference can be aimed at itself, an ancestor or past the end.
class ForgedBytes {
public:
    explicit ForgedBytes(test::Choices& choices) : choices_(choices) {}

    QByteArray make(const Value& genuine) {
        valuesUntilForgery_ = choices_.below(24);
        write(genuine);
        if (valuesUntilForgery_ >= 0)
            forge();
        switch (choices_.below(12)) {
        case 0:
            out_.truncate(choices_.below(out_.size() + 1));
            break;
        case 1:
            out_.append(choices_.oneOf<QByteArray>({"\x01", QByteArray(3, '\0'), "\x0a\x0b\x01", "\xff"}));
            break;
        default:
            break;
        }
        switch (choices_.below(16)) {
        case 0:
            return out_; // Not compressed at all.
        case 1:
            return zlibCompress(out_).chopped(choices_.between(1, 4));
        case 2:
            // Rare, since inflating it takes as long as a second of play.
            return choices_.oneIn(16) ? bomb() : zlibCompress(out_);
        default:
            return zlibCompress(out_);
        }
    }

private:
    using Marker = amf3::Marker;

    void write(const Value& value) {
        if (valuesUntilForgery_-- == 0)
            return forge();
        if (const double* number = value.number()) {
            writeDouble(*number);
        } else if (const bool* flag = value.flag()) {
            marker(*flag ? Marker::True : Marker::False);
        } else if (const QString* text = value.text()) {
            marker(Marker::String);
            string(text->toUtf8());
        } else if (const QByteArray* bytes = value.bytes()) {
            marker(Marker::ByteArray);
            ++referables_;
            u29(static_cast<std::uint32_t>(bytes->size()) << 1 | amf3::kInlineValue);
            out_.append(*bytes);
        } else if (const List* list = value.list()) {
            beginList(list->size());
            for (const Value& entry : *list)
                write(entry);
        } else if (const Record* record = value.record()) {
            beginRecord();
            for (const Field& field : *record) {
                string(field.key);
                write(field.value);
            }
            string({});
        } else {
            marker(Marker::Undefined);
        }
    }

    void forge() {
        const std::uint32_t kInline = amf3::kInlineValue;
        const std::uint32_t kFull = (1u << 29) - 1; // The largest number a length or reference can have.
        switch (choices_.below(16)) {
        case 0: // A list that holds itself.
            beginList(1);
            return reference(Marker::Array, referables_ - 1);
        case 1: // A reference to a record that is still being read: the whole record, or the one around this value.
            return reference(Marker::Object, choices_.oneIn(2) ? 0 : std::max(0, referables_ - 1));
        case 2: // References past the end of each table.
            switch (choices_.below(3)) {
            case 0:
                return reference(choices_.oneOf({Marker::Array, Marker::Object, Marker::ByteArray}),
                                 referables_ + choices_.below(3));
            case 1:
                marker(Marker::String);
                return u29(static_cast<std::uint32_t>(strings_ + choices_.below(3)) << 1);
            default:
                marker(Marker::Object);
                return u29(static_cast<std::uint32_t>(traits_ + choices_.below(3)) << 2 | kInline);
            }
        case 3: // Lengths that claim up to 2^28 entries or bytes.
            marker(choices_.oneOf({Marker::String, Marker::ByteArray, Marker::Array}));
            u29(choices_.oneOf({kFull, (1u << 28) | kInline, 0x7fffu}));
            out_.append(choices_.oneOf<QByteArray>({"", "\x01", "\x01\x04\x01"}));
            return;
        case 4: // Traits that cannot be: externalizable, with an empty sealed key, or with 2^25 sealed keys.
            marker(Marker::Object);
            switch (choices_.below(3)) {
            case 0:
                u29(amf3::kExternalizable | amf3::kInlineTraits | kInline);
                return string("flex.messaging.io.ArrayCollection");
            case 1:
                u29(1u << 4 | amf3::kInlineTraits | kInline);
                string({});
                return string({});
            default:
                u29(kFull & ~amf3::kExternalizable);
                return string({});
            }
        case 5: // Markers that the game has no use for: XML, dates, vectors, dictionaries and those past them.
            out_.append(
                static_cast<char>(choices_.oneOf({0x07, 0x0b, 0x08, 0x0d, 0x0e, 0x0f, 0x10, 0x11, 0x12, 0xff})));
            u29(static_cast<std::uint32_t>(choices_.oneOf({0, 1, 3, 7})));
            out_.append(choices_.oneOf<QByteArray>({"", "<a/>", QByteArray(8, '\x7f')}));
            return;
        case 6: // Nesting past the limit, and now and then so far past it that the bytes alone take time to read.
            return nest(choices_.oneIn(8) ? choices_.oneOf({10'000, 50'000, 100'000}) : 33);
        case 7: // A list that doubles by reference at each level.
            return doubling(choices_.oneOf({20, 40}));
        case 8:
            return writeDouble(
                choices_.oneOf({std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity(), 1e308, -1e308, -0.0,
                                std::numeric_limits<double>::denorm_min(), 2147483648.0, -2147483649.0}));
        case 9: // Integers at the ends of their 29 bits.
            marker(Marker::Integer);
            return u29(choices_.oneOf({kFull, 1u << 28, (1u << 28) - 1}));
        case 10:
            marker(Marker::String);
            return string(choices_.oneOf<QByteArray>({"\xff\xfe", "\xc0\x80", QByteArray(2000, 'a'), "\xe2\x80\xae"}));
        default: // A value of another kind.
            return write(choices_.oneOf<Value>({Value(), true, 0, "0", QByteArray("\x00", 1), List{}, Record{}}));
        }
    }

    // One level is written and then copied: byte by byte, a hundred thousand levels took longer than a second of play.
    void nest(int levels) {
        const qsizetype start = out_.size();
        const int referables = referables_;
        const int strings = strings_;
        const int traits = traits_;
        if (choices_.oneIn(2)) {
            beginRecord();
            string("a");
        } else {
            beginList(1);
        }
        out_.append(out_.sliced(start).repeated(levels - 1));
        referables_ += (referables_ - referables) * (levels - 1);
        strings_ += (strings_ - strings) * (levels - 1);
        traits_ += (traits_ - traits) * (levels - 1);
        marker(Marker::Null);
    }

    // [[1], [a, a], [b, b], ...], where each entry after the first lists the one before twice.
    void doubling(int levels) {
        beginList(static_cast<std::size_t>(levels));
        beginList(1);
        writeDouble(1);
        for (int level = 1; level < levels; ++level) {
            const int before = referables_ - 1;
            beginList(2);
            reference(Marker::Array, before);
            reference(Marker::Array, before);
        }
    }

    void beginList(std::size_t length) {
        marker(Marker::Array);
        ++referables_;
        u29(static_cast<std::uint32_t>(length) << 1 | amf3::kInlineValue);
        string({});
    }

    void beginRecord() {
        marker(Marker::Object);
        ++referables_;
        ++traits_;
        u29(amf3::kDynamic | amf3::kInlineTraits | amf3::kInlineValue);
        string({});
    }

    void reference(Marker kind, int index) {
        marker(kind);
        u29(static_cast<std::uint32_t>(index) << 1);
    }

    void writeDouble(double number) {
        char bigEndian[sizeof(double)];
        qToBigEndian(number, bigEndian);
        marker(Marker::Double);
        out_.append(bigEndian, sizeof bigEndian);
    }

    void string(const QByteArray& utf8) {
        u29(static_cast<std::uint32_t>(utf8.size()) << 1 | amf3::kInlineValue);
        out_.append(utf8);
        strings_ += utf8.isEmpty() ? 0 : 1;
    }

    void marker(Marker marker) { out_.append(static_cast<char>(marker)); }

    void u29(std::uint32_t number) {
        number &= (1u << 29) - 1;
        if (number >= 1u << 21) {
            out_.append(static_cast<char>(0x80 | number >> 22));
            out_.append(static_cast<char>(0x80 | number >> 15));
            out_.append(static_cast<char>(0x80 | number >> 8));
            out_.append(static_cast<char>(number));
            return;
        }
        for (int shift = 14; shift > 0; shift -= 7) {
            if (number >> shift)
                out_.append(static_cast<char>(0x80 | number >> shift));
        }
        out_.append(static_cast<char>(number & 0x7f));
    }

    /// Inflates to one byte more than any payload may.
    static const QByteArray& bomb() {
        static const QByteArray kBomb = zlibCompress(QByteArray(kMaxInflatedBytes + 1, '\x01'));
        return kBomb;
    }

    test::Choices& choices_;
    QByteArray out_;
    int valuesUntilForgery_ = 0;
    int referables_ = 0;
    int strings_ = 0;
    int traits_ = 0;
};

} // namespace outland::fuzz
