#include "platform/Amf3Reader.h"

#include "platform/Amf3.h"

#include <QtEndian>

#include <algorithm>
#include <deque>

namespace outland {
namespace {

using namespace amf3;

/// Unwinds the reader's recursion; it never leaves this file.
struct Malformed {};

void require(bool condition) {
    if (!condition)
        throw Malformed{};
}

class Reader {
public:
    Reader(QByteArrayView bytes, std::size_t maxValues) : rest_(bytes), valuesLeft_(maxValues) {}

    Value readRoot() {
        spend(1);
        return readValue(0);
    }

private:
    /// A string is decoded as text only once, however often it is referred to.
    struct String {
        QByteArray utf8;
        QString text;
    };

    struct Traits {
        std::vector<QByteArray> sealedKeys;
        bool isDynamic = false;
    };

    /// A list, record or byte array that later ones may refer to. Its value is undefined while it is being read.
    struct Referable {
        Value value;
        std::size_t valuesInside = 0;
        int levels = 0;
    };

    /// `level` is the number of lists and records around the value.
    Value readValue(int level) {
        switch (const auto marker = static_cast<Marker>(readByte())) {
        case Marker::Undefined:
        case Marker::Null:
            return {};
        case Marker::False:
            return false;
        case Marker::True:
            return true;
        case Marker::Integer:
            return static_cast<int>(readU29() << 3) >> 3;
        case Marker::Double:
            return qFromBigEndian<double>(take(sizeof(double)).data());
        case Marker::String:
            return readText();
        case Marker::Array:
        case Marker::Object:
        case Marker::ByteArray:
            return readReferable(marker, level);
        }
        throw Malformed{};
    }

    Value readReferable(Marker marker, int level) {
        const std::uint32_t header = readU29();
        if (!(header & kInlineValue))
            return follow(header >> 1, level);

        const std::size_t index = referables_.size();
        referables_.emplace_back();
        const std::size_t valuesBefore = valuesLeft_;
        const int deepestBefore = std::exchange(deepest_, level);
        Value value = marker == Marker::Array    ? Value(readList(header >> 1, level + 1))
                      : marker == Marker::Object ? Value(readRecord(header, level + 1))
                                                 : Value(take(header >> 1).toByteArray());
        referables_[index] = {value, valuesBefore - valuesLeft_, deepest_ - level};
        reach(deepestBefore);
        return value;
    }

    Value follow(std::size_t index, int level) {
        require(index < referables_.size() && !referables_[index].value.isUndefined());
        const Referable& target = referables_[index];
        spend(target.valuesInside);
        reach(level + target.levels);
        return target.value;
    }

    List readList(std::size_t length, int level) {
        reach(level);
        require(readString().utf8.isEmpty()); // Lists are dense: they have no named entries.
        require(length <= bytesLeft());
        spend(length);
        List list;
        list.reserve(std::min(length, kMaxReservedEntries));
        while (list.size() < length)
            list.push_back(readValue(level));
        return list;
    }

    Record readRecord(std::uint32_t header, int level) {
        reach(level);
        const Traits& traits = readTraits(header);
        Record record;
        record.reserve(kReservedFields);
        const auto readField = [&](QByteArray key) {
            spend(1);
            record.push_back({std::move(key), readValue(level)});
        };
        for (const QByteArray& key : traits.sealedKeys)
            readField(key);
        while (traits.isDynamic) {
            QByteArray key = readString().utf8;
            if (key.isEmpty())
                break;
            readField(std::move(key));
        }
        return record;
    }

    const Traits& readTraits(std::uint32_t header) {
        if (!(header & kInlineTraits)) {
            require(header >> 2 < traits_.size());
            return traits_[header >> 2];
        }
        require(!(header & kExternalizable));
        readString(); // The class name means nothing here.
        Traits& traits = traits_.emplace_back();
        traits.isDynamic = header & kDynamic;
        require(header >> 4 <= valuesLeft_);
        while (traits.sealedKeys.size() < header >> 4) {
            traits.sealedKeys.push_back(readString().utf8);
            require(!traits.sealedKeys.back().isEmpty());
        }
        return traits;
    }

    QString readText() {
        String& string = readString();
        if (string.text.isNull())
            string.text = QString::fromUtf8(string.utf8);
        return string.text;
    }

    String& readString() {
        const std::uint32_t header = readU29();
        if (header == kInlineValue)
            return emptyString_;
        if (header & kInlineValue)
            return strings_.emplace_back(String{take(header >> 1).toByteArray()});
        require(header >> 1 < strings_.size());
        return strings_[header >> 1];
    }

    std::uint32_t readU29() {
        std::uint32_t number = 0;
        for (int count = 0; count < 3; ++count) {
            const std::uint8_t byte = readByte();
            number = number << 7 | (byte & 0x7f);
            if (!(byte & 0x80))
                return number;
        }
        return number << 8 | readByte();
    }

    std::uint8_t readByte() { return static_cast<std::uint8_t>(take(1).front()); }

    QByteArrayView take(std::size_t count) {
        require(count <= bytesLeft());
        const auto length = static_cast<qsizetype>(count);
        return std::exchange(rest_, rest_.sliced(length)).first(length);
    }

    std::size_t bytesLeft() const { return static_cast<std::size_t>(rest_.size()); }

    void spend(std::size_t values) {
        require(values <= valuesLeft_);
        valuesLeft_ -= values;
    }

    void reach(int level) {
        require(level <= kMaxNestingLevels);
        deepest_ = std::max(deepest_, level);
    }

    // A declared length is only a claim until the entries have been read.
    static constexpr std::size_t kMaxReservedEntries = 128;
    static constexpr std::size_t kReservedFields = 4;

    QByteArrayView rest_;
    std::size_t valuesLeft_;
    int deepest_ = 0; ///< The deepest level within the list or record being read.
    String emptyString_;
    std::vector<String> strings_;
    std::deque<Traits> traits_; ///< A record holds on to its traits while the records inside it add theirs.
    std::vector<Referable> referables_;
};

} // namespace

std::optional<Value> readAmf3(QByteArrayView bytes, std::size_t maxValues) {
    try {
        return Reader(bytes, maxValues).readRoot();
    } catch (const Malformed&) {
        return std::nullopt;
    }
}

} // namespace outland
