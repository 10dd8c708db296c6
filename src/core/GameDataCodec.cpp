/*
 * Turns game-data records into compressed AMF3 bytes and back. Both directions walk the `kMembers`
 * table of the record's type, so names, order and presence are stated once for both. Encoding
 * visits the variant, lets a fresh `Writer` put out the action code and the members, and
 * compresses the result. Decoding unpacks with the same dictionary, picks a reader by the action
 * code and gives up at the first unfit member. `decodeAllBlits` shares only the cell reading, and
 * its payload uses no dictionary.
 */
#include "core/GameDataCodec.h"

#include "core/GameDataFields.h"
#include "platform/Amf3Writer.h"
#include "platform/Payload.h"
#include "platform/Zlib.h"
#include "service/GameDataDictionary.h"

#include <algorithm>

namespace outland {
namespace {

using namespace wire;

// A full chunk of cells is 9,000 values, and the longest path fewer.
constexpr std::size_t kMaxValuesPerRecord = 1 << 16;
constexpr qsizetype kMaxTextLength = 1024;

template <typename T>
concept Cell = requires(T cell) {
    cell.i + cell.j;
};

template <typename T>
concept Optional = requires(T value) {
    value.has_value();
};

// The highest number that the reader accepts for the enumeration. An enumerator added after it
// would still be written, but refused on reading until it is named here.
constexpr auto lastOf(TerrainState) {
    return TerrainState::CUT_WET;
}
constexpr auto lastOf(TerrainType) {
    return TerrainType::CHAPARRAL;
}
constexpr auto lastOf(UnitState) {
    return UnitState::PARACHUTING;
}
constexpr auto lastOf(UnitType) {
    return UnitType::HOTSHOTS;
}

/// An enumeration that travels as its number, from 0 to its last.
template <typename T>
concept Code = requires(T code) {
    lastOf(code);
};

/// Writes any member of a record.
class Writer {
public:
    template <typename Action>
    QByteArray writeAction(const Action& action) {
        out_.beginRecord();
        out_.field("action", static_cast<int>(Action::action));
        writeMembers(action);
        out_.endRecord();
        return out_.bytes();
    }

private:
    template <typename Owner>
    void writeMembers(const Owner& owner) {
        // The comma fold writes the members in table order. An action without a table has an empty
        // tuple, so its record holds nothing but `action`.
        std::apply([&](const auto&... member) { (writeMember(member, owner.*member.pointer), ...); }, kMembers<Owner>);
    }

    template <typename Owner, typename T>
    void writeMember(const Member<Owner, T>& member, const T& value) {
        // Two cases leave the key out altogether: an empty optional that is Plain, and a false
        // flag that is OnlyWhenTrue. A Plain flag is written even when false, and an empty
        // optional marked MayBeUnset goes out as undefined.
        if constexpr (Optional<T> || std::is_same_v<T, bool>) {
            if (!value && member.presence == (Optional<T> ? Presence::Plain : Presence::OnlyWhenTrue))
                return;
        }
        out_.key(member.name);
        write(value);
    }

    void write(const Value& value) { out_.write(value); }
    void write(Code auto code) { out_.write(static_cast<int>(code)); }
    void write(UserType type) { out_.write(userTypeName(type)); }
    void write(const Optional auto& value) { value ? write(*value) : write(Value()); }

    void write(const std::vector<QPointF>& points) {
        out_.beginList(points.size());
        for (const QPointF& point : points) {
            out_.beginRecord();
            out_.field("x", point.x());
            out_.field("y", point.y());
            out_.endRecord();
        }
    }

    void write(const std::vector<double>& numbers) {
        out_.beginList(numbers.size());
        for (const double number : numbers)
            out_.write(number);
    }

    // Nobody reads the keys, which only must differ: a cell's place is in its `i` and `j` already, and a count is
    // shorter than the place, once more.
    template <Cell T>
    void write(const std::vector<T>& cells) {
        out_.beginRecord();
        for (std::size_t index = 0; index < cells.size(); ++index) {
            const T& cell = cells[index];
            out_.key(std::to_string(index));
            out_.beginRecord();
            writeMembers(cell);
            out_.endRecord();
        }
        out_.endRecord();
    }

    Amf3Writer out_;
};

/// Reads any member of a record; each function says whether the value was fit for it.
class Reader {
public:
    template <typename Owner>
    static bool readMembers(const Value& record, Owner& owner) {
        // The fold stops at the first unfit member and leaves `owner` partly filled, so callers
        // must drop it on false.
        return record.record() &&
               std::apply([&](const auto&... member) { return (readMember(record, member, owner) && ...); },
                          kMembers<Owner>);
    }

    template <Cell T>
    static bool readCells(const Value& value, std::vector<T>& cells) {
        if (!value.record())
            return false;
        cells.reserve(value.record()->size());
        return std::ranges::all_of(
            *value.record(), [&cells](const Field& entry) { return readMembers(entry.value, cells.emplace_back()); });
    }

private:
    template <typename Owner, typename T>
    static bool readMember(const Value& record, const Member<Owner, T>& member, Owner& owner) {
        const Value& named = record[member.name];
        // A name that is there but undefined counts as missing too, so `unitID` falls back to `id`
        // in either case.
        const Value& value = named.isUndefined() ? record[member.otherName] : named;
        // An unset member is left alone: a `CellBlit` without `waterCount` keeps 0.
        if (value.isUndefined())
            return Optional<T> || member.presence != Presence::Plain;
        return read(value, member.range, owner.*member.pointer);
    }

    template <typename T>
    static bool take(const T* source, T& target) {
        if (source)
            target = *source;
        return source;
    }

    static bool read(const Value& value, Range, bool& flag) { return take(value.flag(), flag); }
    static bool read(const Value& value, Range, QByteArray& bytes) { return take(value.bytes(), bytes); }

    static bool read(const Value& value, Range, QString& text) {
        return take(value.text(), text) && text.size() <= kMaxTextLength;
    }

    static bool read(const Value& value, Range range, double& number) {
        // NaN fails both comparisons and so every bounded range. With `kAnything` the comparisons
        // are skipped, which lets NaN through as well as the infinities; `speedOnPath` is such a
        // member.
        const bool isUnbounded = range.max == kAnything.max;
        return take(value.number(), number) && (isUnbounded || (number >= range.min && number <= range.max));
    }

    static bool read(const Value& value, Range range, int& number) {
        const auto whole = value.integer();
        number = whole.value_or(0);
        return whole && number >= range.min && number <= range.max;
    }

    template <Code T>
    static bool read(const Value& value, Range, T& code) {
        int number = 0;
        // Checked as an int before the cast, so a number beyond the last enumerator never becomes
        // a `T`.
        if (!read(value, {0, static_cast<double>(lastOf(code))}, number))
            return false;
        code = static_cast<T>(number);
        return true;
    }

    // An operator may have given the account a type that this version does not know.
    static bool read(const Value& value, Range, std::optional<UserType>& type) {
        // This overload is preferred to the general one for optionals, so a text that names no
        // known type is still fit; only a value that is not text fails.
        if (value.text())
            type = userTypeNamed(*value.text());
        return value.text();
    }

    static bool read(const Value& value, Range range, Optional auto& optional) {
        return read(value, range, optional.emplace());
    }

    static bool read(const Value& value, Range range, std::vector<QPointF>& points) {
        if (!value.list())
            return false;
        points.reserve(value.list()->size());
        return std::ranges::all_of(*value.list(), [&](const Value& entry) {
            QPointF& point = points.emplace_back();
            return read(entry["x"], range, point.rx()) && read(entry["y"], range, point.ry());
        });
    }

    static bool read(const Value& value, Range range, std::vector<double>& numbers) {
        return value.list() && value.list()->size() <= kMaxDryingHitsPerCell &&
               std::ranges::all_of(*value.list(),
                                   [&](const Value& entry) { return read(entry, range, numbers.emplace_back()); });
    }

    template <Cell T>
    static bool read(const Value& value, Range, std::vector<T>& cells) {
        // The limit holds for cells inside a record; `decodeAllBlits` calls `readCells` directly
        // and is not bound by it.
        return readCells(value, cells) && cells.size() <= kMaxCellsPerRecord;
    }
};

template <typename Action>
std::optional<GameData> readAction(const Value& record) {
    Action action;
    return Reader::readMembers(record, action) ? std::optional<GameData>(std::move(action)) : std::nullopt;
}

// The action code indexes this table, so the alternatives of `GameData` must stand in the order of
// their codes: code 2 calls the third reader, which must be that of the alternative whose `action`
// is 2.
template <typename... Actions>
constexpr auto readersOf(std::type_identity<std::variant<Actions...>>) {
    return std::array{&readAction<Actions>...};
}

} // namespace

QByteArray encodeGameData(const GameData& record) {
    return zlibCompress(std::visit([](const auto& action) { return Writer().writeAction(action); }, record),
                        gameDataDictionary());
}

std::optional<GameData> decodeGameData(const QByteArray& bytes) {
    static constexpr auto kReaders = readersOf(std::type_identity<GameData>());
    const Value record = decodePayload(bytes, kMaxValuesPerRecord, gameDataDictionary()).value_or(Value());
    // A missing or non-integer action becomes -1, which turns into the largest `std::size_t` and,
    // like any negative code, fails the bound below. A payload that cannot be decoded goes the
    // same way, as an empty value has no action.
    const auto code = static_cast<std::size_t>(record["action"].integer().value_or(-1));
    return code < kReaders.size() ? kReaders[code](record) : std::nullopt;
}

std::optional<std::vector<CellBlit>> decodeAllBlits(const QByteArray& bytes) {
    std::vector<CellBlit> cells;
    // A record without entries gives an empty list; none is returned when the payload does not
    // decode to a record or a cell is unfit.
    if (!Reader::readCells(decodePayload(bytes).value_or(Value()), cells))
        return std::nullopt;
    return cells;
}

} // namespace outland
