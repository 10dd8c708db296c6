/*
 * Turns a stream of choices into one `GameData` record, as if `senderID` had sent it to the
 * receiving player. `make` picks the kind of action, then `fillMembers` and `fill` call each other
 * down through nested members, guided by the names and ranges in `wire::kMembers`. Cell indices,
 * the map's name and many unit ids are taken from the receiver's game as it stands at that moment,
 * so the same choices can give another record later. The receiver is only read.
 */
#pragma once

#include "core/GameDataFields.h"
#include "maps/MapKey.h"
#include "support/Choices.h"
#include "support/Scenario.h"
#include "units/Unit.h"

namespace outland::fuzz {

using namespace Qt::Literals::StringLiterals;

/// Makes up game data that is well-formed but obeys no rule of the game. A choice of 0 is always the likeliest value,
/// so a short input already gets past the checks.
class RecordMaker {
public:
    RecordMaker(test::Choices& choices, const test::Member& receiver, QString senderID)
        : choices_(choices), receiver_(receiver), senderID_(std::move(senderID)) {}

    GameData make() {
        // Units have the most rules, so half of all records are about them.
        constexpr int kActions = std::variant_size_v<GameData>;
        const int code = choices_.below(2 * kActions);
        // Codes below `kActions` are the index of an action. Of the rest, multiples of 4 add a
        // unit and the others update one: with 10 actions, 12 and 16 give an AddUnit, and 10, 11
        // and 13 a UnitUpdate.
        GameData record = code < kActions ? blank(code, std::type_identity<GameData>())
                          : code % 4 == 0 ? GameData(AddUnit{})
                                          : GameData(UnitUpdate{});
        std::visit([this](auto& action) { fillMembers(action); }, record);

        const std::vector<Unit*>& units = receiver_.units.unitList();
        // Three in four updates are aimed at a unit that exists, as a made-up type and id may
        // match none. This has to follow the filling, which would overwrite both.
        if (auto* update = std::get_if<UnitUpdate>(&record); update && !units.empty() && !choices_.oneIn(4)) {
            const Unit& unit = *choices_.among(units);
            update->type = unit.type();
            update->id = unit.id();
        }
        return record;
    }

private:
    template <typename... Actions>
    static GameData blank(int code, std::type_identity<std::variant<Actions...>>) {
        // One blank per alternative, in the variant's order, so `code` is the variant's index and
        // must lie below the number of alternatives.
        static const GameData kBlanks[] = {Actions{}...};
        return kBlanks[code];
    }

    template <typename Owner>
    void fillMembers(Owner& owner) {
        // Members draw from the shared choices in the table's order, so reordering the table
        // changes what a given input means.
        std::apply([&](const auto&... member) { (fill(owner.*member.pointer, member.name, member.range), ...); },
                   wire::kMembers<Owner>);
    }

    template <typename T>
    void fill(T& value, std::string_view name, wire::Range range) {
        // The order of these branches matters: bool is arithmetic too, and QString and QByteArray
        // can be resized too, so they must come before those broader tests.
        if constexpr (std::is_same_v<T, bool>) {
            value = choices_.oneIn(2);
        } else if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(choices_.below(countOf(value)));
        } else if constexpr (std::is_arithmetic_v<T>) {
            // The cast drops fractions, so 0.5 becomes 0 in an integer member.
            value = static_cast<T>(number(range));
        } else if constexpr (std::is_same_v<T, QString>) {
            value = text(name);
        } else if constexpr (std::is_same_v<T, QByteArray>) {
            const int size = choices_.below(2000);
            value.fill(static_cast<char>(choices_.below(256)), size);
        } else if constexpr (std::is_same_v<T, QPointF>) {
            value = {number(range), number(range)};
        } else if constexpr (requires { value.has_value(); }) {
            if (!choices_.oneIn(4))
                fill(value.emplace(), name, range);
        } else if constexpr (requires { value.resize(0); }) {
            // Entries are filled under the name and range of the list itself.
            value.resize(choices_.oneOf({2, 0, 1, 3, 8}));
            for (auto& entry : value)
                fill(entry, name, range);
        } else {
            fillMembers(value);
        }
    }

    // The argument only selects the overload. An enumerator placed after the one named here would
    // never be made.
    static int countOf(TerrainState) { return static_cast<int>(TerrainState::CUT_WET) + 1; }
    static int countOf(TerrainType) { return kTerrainTypeCount; }
    static int countOf(UnitState) { return static_cast<int>(UnitState::PARACHUTING) + 1; }
    static int countOf(UnitType) { return static_cast<int>(UnitType::HOTSHOTS) + 1; }
    static int countOf(UserType) { return static_cast<int>(UserType::ADMIN) + 1; }

    double number(wire::Range range) {
        if (choices_.oneIn(12))
            return std::clamp(choices_.oneOf({range.min, range.max, 0.0, -1.0, 1e-310, 1e-9}), range.min, range.max);
        // The range is recognised by its maximum alone. The result may equal the column count, one
        // past the last index: 0 to 24 on a grid of 24 columns.
        if (range.max == wire::kCellIndex.max)
            return choices_.below(receiver_.map.grid().columnCount() + 1);
        if (range.max == wire::kMapPixels.max)
            return choices_.below(256);
        return std::clamp(choices_.oneOf({1.0, 0.0, 0.5, 2.0, 7.0, 50.0}), range.min, range.max);
    }

    QString text(std::string_view field) {
        if (choices_.oneIn(12))
            return choices_.oneOf<QString>(
                {u""_s, u"0"_s, u"1"_s, u"2"_s, u"%1%2"_s, u"Eve"_s, kImportMapKey, kNewMapKey});
        if (field == "userID" || field == "requestedUserID")
            return senderID_;
        if (field == "targetUser")
            return kAllUsers;
        // With just two ids per sender, such as 2-0 and 2-1, a later record can name a unit that
        // an earlier one added.
        if (field == "id" || field == "unitID")
            return senderID_ + '-' + QString::number(choices_.below(2));
        if (field == "pointName")
            return pointName();
        if (field == "mapName")
            return receiver_.map.mapName;
        return choices_.oneOf<QString>({u"Bob"_s, receiver_.room.playerName()});
    }

    // Texts here are literals, or made once, since a record is made for nearly every step and a text made from a C
    // string costs an allocation each time.
    QString pointName() {
        static const QString kNames[] = {
            kTargetNormal,           u"BomberDropCircle"_s,   u"BomberPumpZone"_s,      u"HelicopterDropZone"_s,
            u"HelicopterPumpZone"_s, u"MartinMarsPumpZone"_s, u"RetardantDropCircle"_s, u"SmokejumperDropZone"_s};
        return choices_.among(kNames);
    }

    test::Choices& choices_;
    const test::Member& receiver_;
    QString senderID_;
};

} // namespace outland::fuzz
