#include "platform/Amf3Reader.h"

#include "platform/Amf3.h"

#include <QtEndian>

#include <algorithm>
#include <iterator>
#include <unordered_set>

namespace outland {
namespace {

using namespace amf3;

/// Unwinds the reader's recursion; it never leaves this file.
struct Malformed {};

void require(bool condition) {
    if (!condition)
        throw Malformed{};
}

/// A string is read where it lies in the bytes, and made into a key or a text only once, however often it is referred
/// to: most are only ever the one or the other.
struct String {
    QByteArrayView utf8;
    QByteArray key;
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

/// What a reader keeps while it reads a payload. Each thread keeps one, which is emptied after each payload but keeps
/// its room, so that reading a record allocates little more than what the record holds. Nothing that reads calls out,
/// so one payload is read at a time.
struct Tables {
    std::vector<String> strings;
    std::vector<Traits> traits;
    std::vector<Referable> referables;
    std::vector<Value> entries; ///< The entries of the lists being read, innermost last.
    std::vector<Field> fields;  ///< The fields of the records being read, innermost last.

    void clear() {
        empty(strings);
        empty(traits);
        empty(referables);
        empty(entries);
        empty(fields);
    }

    static Tables& ofThisThread() {
        thread_local Tables tables;
        return tables;
    }

private:
    // A large map leaves room for millions of entries, which the thread lets go of rather than keep for good.
    static constexpr std::size_t kMaxKeptEntries = 4096;

    template <typename T>
    static void empty(std::vector<T>& entries) {
        if (entries.capacity() > kMaxKeptEntries)
            entries = {};
        else
            entries.clear();
    }
};

/// The keys that the thread has read, which every record that has them shares: the game names the fields of its
/// records with a few dozen short keys, over and over. Payloads of made-up keys fill it only up to its bounds.
class Keys {
public:
    static QByteArray keyFor(QByteArrayView utf8) {
        thread_local Keys keys;
        return keys.find(utf8);
    }

private:
    QByteArray find(QByteArrayView utf8) {
        if (const auto known = keys_.find(utf8); known != keys_.end())
            return *known;
        QByteArray key = utf8.toByteArray();
        if (keys_.size() < kMaxKeys && key.size() <= kMaxKeyLength)
            keys_.insert(key);
        return key;
    }

    struct Hash {
        using is_transparent = void;
        std::size_t operator()(QByteArrayView utf8) const { return qHash(utf8); }
    };
    struct Equal {
        using is_transparent = void;
        bool operator()(QByteArrayView one, QByteArrayView other) const { return one == other; }
    };

    static constexpr std::size_t kMaxKeys = 512;
    static constexpr qsizetype kMaxKeyLength = 64;

    std::unordered_set<QByteArray, Hash, Equal> keys_;
};

class Reader {
public:
    Reader(QByteArrayView bytes, std::size_t maxValues)
        : next_(bytes.data()), end_(bytes.data() + bytes.size()), valuesLeft_(maxValues) {}
    ~Reader() { tables_.clear(); }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    Value readRoot() {
        spend(1);
        return readValue(0);
    }

private:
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
            return qFromBigEndian<double>(take(sizeof(double)));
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
                                                 : Value(readBytes(header >> 1));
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

    // Lists and records gather their entries on one stack that all of them share, and each takes its own off the top
    // once it has them all: a container is allocated once, at its size, however many entries it claimed.
    List readList(std::size_t length, int level) {
        reach(level);
        require(readString().utf8.isEmpty()); // Lists are dense: they have no named entries.
        require(length <= bytesLeft());
        spend(length);
        const std::size_t first = entries_.size();
        for (std::size_t count = 0; count < length; ++count) {
            Value entry = readValue(level);
            entries_.push_back(std::move(entry));
        }
        return takeFrom(entries_, first);
    }

    Record readRecord(std::uint32_t header, int level) {
        reach(level);
        const std::size_t traits = readTraits(header);
        const std::size_t first = fields_.size();
        const auto readField = [&](QByteArray key) {
            spend(1);
            Value value = readValue(level);
            fields_.push_back({std::move(key), std::move(value)});
        };
        // By index: the records inside this one may add traits of their own.
        for (std::size_t index = 0; index < traits_[traits].sealedKeys.size(); ++index)
            readField(traits_[traits].sealedKeys[index]);
        while (traits_[traits].isDynamic) {
            String& key = readString();
            if (key.utf8.isEmpty())
                break;
            readField(keyOf(key));
        }
        return takeFrom(fields_, first);
    }

    template <typename T>
    static std::vector<T> takeFrom(std::vector<T>& stack, std::size_t first) {
        const auto begin = stack.begin() + static_cast<std::ptrdiff_t>(first);
        std::vector<T> entries(std::make_move_iterator(begin), std::make_move_iterator(stack.end()));
        stack.erase(begin, stack.end());
        return entries;
    }

    std::size_t readTraits(std::uint32_t header) {
        if (!(header & kInlineTraits)) {
            require(header >> 2 < traits_.size());
            return header >> 2;
        }
        require(!(header & kExternalizable));
        readString(); // The class name means nothing here.
        Traits& traits = traits_.emplace_back();
        traits.isDynamic = header & kDynamic;
        require(header >> 4 <= valuesLeft_);
        while (traits.sealedKeys.size() < header >> 4) {
            String& key = readString();
            require(!key.utf8.isEmpty());
            traits.sealedKeys.push_back(keyOf(key));
        }
        return traits_.size() - 1;
    }

    QByteArray readBytes(std::size_t size) {
        const char* bytes = take(size);
        return {bytes, static_cast<qsizetype>(size)};
    }

    QString readText() {
        String& string = readString();
        if (string.text.isNull() && !string.utf8.isEmpty())
            string.text = QString::fromUtf8(string.utf8);
        return string.text;
    }

    static QByteArray keyOf(String& string) {
        if (string.key.isNull())
            string.key = Keys::keyFor(string.utf8);
        return string.key;
    }

    String& readString() {
        const std::uint32_t header = readU29();
        if (header == kInlineValue)
            return emptyString_;
        if (header & kInlineValue) {
            const std::size_t size = header >> 1;
            const char* utf8 = take(size);
            return strings_.emplace_back(String{QByteArrayView(utf8, static_cast<qsizetype>(size))});
        }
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

    std::uint8_t readByte() {
        require(next_ != end_);
        return static_cast<std::uint8_t>(*next_++);
    }

    /// The next `count` bytes, which stay where they are for as long as the reader reads.
    const char* take(std::size_t count) {
        require(count <= bytesLeft());
        return std::exchange(next_, next_ + count);
    }

    std::size_t bytesLeft() const { return static_cast<std::size_t>(end_ - next_); }

    void spend(std::size_t values) {
        require(values <= valuesLeft_);
        valuesLeft_ -= values;
    }

    void reach(int level) {
        require(level <= kMaxNestingLevels);
        deepest_ = std::max(deepest_, level);
    }

    const char* next_;
    const char* end_;
    std::size_t valuesLeft_;
    int deepest_ = 0; ///< The deepest level within the list or record being read.
    String emptyString_;
    Tables& tables_ = Tables::ofThisThread();
    std::vector<String>& strings_ = tables_.strings;
    std::vector<Traits>& traits_ = tables_.traits;
    std::vector<Referable>& referables_ = tables_.referables;
    std::vector<Value>& entries_ = tables_.entries;
    std::vector<Field>& fields_ = tables_.fields;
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
