/*
 * Builds the preset dictionary by writing sample records as AMF3 and joining their bytes in list
 * order. Small helpers shape the values that recur inside the samples, written() serialises the
 * list, and gameDataDictionary() runs it on the first call and then returns a view of the same
 * bytes. The field names, the sample values, their number types and the order of the samples all
 * shape the result, so even a tidy-up of the list can change the bytes that both ends of a stream
 * must share.
 */
#include "service/GameDataDictionary.h"

#include "platform/Amf3Writer.h"

#include <QByteArray>

namespace outland {
namespace {

// The burn times are doubles while the other numbers are ints. AMF3 marks the two types
// differently, so changing a parameter's type can change the dictionary even where the value stays
// the same.
Value cell(int i, int j, int state, double burnTime1, double burnTime2) {
    return Record{{"i", i},
                  {"j", j},
                  {"state", state},
                  {"waterCount", 0},
                  {"hasRetardant", false},
                  {"layerID", 0},
                  {"burnTime1", burnTime1},
                  {"burnTime2", burnTime2}};
}

// A burning cell has state 1: fire(39, 49, 3.79, 6.82) gives i 39, j 49, state 1, no water and
// those two burn times.
Value fire(int i, int j, double burnTime1, double burnTime2) {
    return cell(i, j, 1, burnTime1, burnTime2);
}

// The zeros convert to the double parameters of cell(), so a cut cell holds its burn times as
// doubles, as a burning one does.
Value cut(int i, int j) {
    return cell(i, j, 4, 0, 0);
}

// An edited cell has its own set of fields: elevation and type take the place of the water,
// retardant and burn times that cell() writes.
Value edit(int i, int j) {
    return Record{{"i", i}, {"j", j}, {"state", 0}, {"elevation", 0}, {"type", 8}, {"layerID", 0}};
}

// Whole coordinates become doubles here: point(408, 616) holds two doubles, whereas the plain "x"
// and "y" of a path sample below, also 408 and 616, are ints.
Value point(double x, double y) {
    return Record{{"x", x}, {"y", y}};
}

// Rarer kinds first: zlib refers to the nearer bytes more cheaply, and fires and paths go most often.
QByteArray written() {
    // Action 1 appears twice because its records differ in their fields: the first has the bucket
    // and pump fields, the second the spray fields and a terrain speed. The keys "0", "1" and so
    // on make listOfUpdatedTrees a record rather than a list.
    const List samples{
        Record{{"action", 13}},
        Record{{"action", 11}, {"requestedBy", "Player(guest)"}},
        Record{{"action", 28}, {"kickPlayerName", "Player(guest)"}, {"requestedBy", "Player(guest)"}},
        Record{{"action", 25}, {"gameSpeed", 100}, {"userID", "12"}},
        Record{{"action", 15}, {"userID", "12"}, {"type", 9}, {"unitID", "12-Player(guest)-0"}},
        Record{{"action", 18},
               {"playerName", "Player(guest)"},
               {"userID", "12"},
               {"userType", Value()},
               {"requestedUserID", "13"}},
        Record{{"action", 2}, {"windSpeed", 20}, {"windDirection", -90}, {"minFireChance", 15}, {"baseFireChance", 30}},
        Record{{"action", 8}, {"fromTerrain_i", 40}, {"fromTerrain_j", 41}, {"toTerrain_i", 44}, {"toTerrain_j", 39}},
        Record{{"action", 16},
               {"userID", "12"},
               {"targetUser", "allUsers"},
               {"listOfUpdatedTrees", Record{{"0", edit(24, 4)}, {"1", edit(24, 3)}}}},
        Record{{"action", 21},
               {"targetUser", "13"},
               {"listOfUpdatedTrees", Record{{"0", fire(84, 91, 2.4000000000000004, 2.5000000000000004)}}},
               {"lastChunk", true}},
        Record{{"action", 24},
               {"userID", "12"},
               {"playerName", "Player(guest)"},
               {"xPlacement", 0},
               {"yPlacement", 0},
               {"type", 3},
               {"unitID", "12-Player(guest)-0"}},
        Record{{"action", 23},
               {"targetUser", "allUsers"},
               {"userID", "12"},
               {"drawBluePoints", List{point(500, 640), point(502, 630)}}},
        Record{{"action", 1},
               {"userID", "12"},
               {"points", List{point(148.0395913584133, 763.5130162602836), point(130, 755)}},
               {"speed", 1.5},
               {"progress", 0.6547381498745454},
               {"state", 0},
               {"id", "12-Player(guest)-0"},
               {"type", 0},
               {"oldLength", 162.7266701186811},
               {"oldProgress", 0.6547381498745454},
               {"x", 51.257704698723664},
               {"y", 719.0034243105439},
               {"rotation", 3.610577642952643},
               {"targetPointRotation", -2.7233683240105644},
               {"pointName", "targetNormal"},
               {"playerName", "Player(guest)"},
               {"bucketScaleX", 1},
               {"alphaTargetPoint", 1},
               {"isClearPumpZoneEnabled", false},
               {"isNewLinepath", false}},
        Record{{"action", 1},
               {"userID", "12"},
               {"points", List{point(408, 616), point(390, 607), point(372, 598)}},
               {"speed", 0.5},
               {"progress", 0.0486287962976126},
               {"state", 1},
               {"speedVariantBasedOnTerrain", 0.5},
               {"id", "12-Player(guest)-1"},
               {"type", 3},
               {"oldLength", 365.007563534342},
               {"oldProgress", 0},
               {"x", 408},
               {"y", 616},
               {"rotation", 0},
               {"targetPointRotation", 0},
               {"pointName", "targetNormal"},
               {"playerName", "Player(guest)"},
               {"isNewLinepath", true},
               {"sprayX", 408},
               {"sprayY", 616}},
        Record{{"action", 0},
               {"targetUser", "allUsers"},
               {"listOfUpdatedTrees", Record{{"0", cut(61, 82)}, {"1", cut(61, 83)}}}},
        Record{{"action", 0},
               {"targetUser", "allUsers"},
               {"listOfUpdatedTrees", Record{{"0", fire(39, 49, 3.791269351174698, 6.824284832114456)},
                                             {"1", fire(38, 50, 2.7080495365533555, 4.8744891657960405)},
                                             {"2", fire(72, 16, 4.628672944343283, 8.331611299817908)},
                                             {"3", fire(73, 16, 6.171563925791044, 11.10881506642388)}}}},
    };
    QByteArray bytes;
    for (const Value& sample : samples) {
        // Each sample needs a new writer. AMF3 replaces a string that was already written with a
        // reference into a table, so a shared writer would spell "action" or "userID" once and
        // leave later samples with references, unlike a record that is written by itself.
        Amf3Writer writer;
        writer.write(sample);
        bytes += writer.bytes();
    }
    return bytes;
}

} // namespace

QByteArrayView gameDataDictionary() {
    // Being static, the array is built once, even if several threads make the first call together,
    // and lives until the program exits. The returned view does not own its bytes, so a plain
    // local array would leave it dangling.
    static const QByteArray kDictionary = written();
    return kDictionary;
}

} // namespace outland
