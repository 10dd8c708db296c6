#include "maps/MapSection.h"

#include "maps/MapLimits.h"
#include "maps/StoredFields.h"
#include "platform/Amf3Writer.h"
#include "platform/Payload.h"
#include "platform/Zlib.h"
#include "service/CborFields.h"

#include <span>

namespace outland {
namespace {

// Leaves room for cell records with more fields than those read here.
constexpr std::size_t kMaxValuesPerSection = 32 * kSectionSize * kSectionSize;

/// The entries of a vector that the section with this column or row covers.
auto within(auto& entries, int section) {
    // Clamping the start gives an empty span for a section past the end, and the last section may
    // be short: of 300 entries, section 2 covers 256 to 299. Section -1 wraps around to a huge
    // start and covers nothing either.
    const std::size_t first = std::min(static_cast<std::size_t>(section) * kSectionSize, entries.size());
    return std::span(entries).subspan(first, std::min<std::size_t>(kSectionSize, entries.size() - first));
}

// Anything but a list counts as an empty one. The span only views the entries, so the decoded
// record must outlive it.
std::span<const Value> entriesOf(const Value& list) {
    return list.list() ? std::span(*list.list()) : std::span<const Value>();
}

StoredCell readCell(const Value& entry) {
    // A missing type counts as code 0 and a missing elevation as 0, but a missing bgID stays
    // absent.
    const double* elevation = entry["elevation"].number();
    return {terrainTypeOf(entry["type"].integer().value_or(0)), elevation ? boundedElevation(*elevation) : 0,
            entry["stateID"].integer().value_or(0), entry["bgID"].integer()};
}

/// Maps from before versions existed hold slots of the ratio tables, not variants.
StoredCell converted(StoredCell cell) {
    // The tables count variants from 1, so a slot that holds 3 gives variant 2. A type without a
    // table, or a slot outside it, gives 0.
    const auto variantAt = [](const VariantRatio* ratio, int slot) {
        return ratio && slot >= 0 && slot < std::ssize(*ratio) ? (*ratio)[slot] - 1 : 0;
    };
    cell.stateID = variantAt(foregroundRatioOf(cell.type), cell.stateID);
    cell.bgID = variantAt(groundRatioOf(cell.type), cell.bgID.value_or(0));
    return cell;
}

void writeCell(Amf3Writer& writer, const StoredCell& cell) {
    writer.beginRecord();
    writer.field("type", static_cast<int>(cell.type));
    writer.field("elevation", cell.elevation);
    writer.field("stateID", cell.stateID);
    // Left out rather than written as 0, so that readCell finds it absent again.
    if (cell.bgID)
        writer.field("bgID", *cell.bgID);
    writer.endRecord();
}

} // namespace

MapSection MapSection::cutFrom(const StoredGrid& grid, QPoint position) {
    Amf3Writer writer;
    writer.beginRecord();
    writer.key("microTerrain");
    const auto columns = within(grid.columns, position.x());
    // A list states its length up front and has no closing call, so exactly this many entries must
    // follow.
    writer.beginList(columns.size());
    for (const auto& column : columns) {
        const auto cells = within(column, position.y());
        writer.beginList(cells.size());
        for (const StoredCell& cell : cells)
            writeCell(writer, cell);
    }
    writer.endRecord();
    return {position, zlibCompress(writer.bytes())};
}

bool MapSection::copyInto(StoredGrid& grid, const MapHeader& header) const {
    // A payload that cannot be decoded becomes an empty value, which has no microTerrain, so both
    // failures end in the same return.
    const Value record = decodePayload(ba, kMaxValuesPerSection).value_or(Value());
    const List* microTerrain = record["microTerrain"].list();
    if (!microTerrain)
        return false;
    const auto columns = within(grid.columns, position.x());
    // The shorter side sets the end, so surplus entries are dropped and cells without an entry
    // keep what they had.
    for (std::size_t a = 0; a < std::min(columns.size(), microTerrain->size()); ++a) {
        const auto cells = within(columns[a], position.y());
        const auto entries = entriesOf((*microTerrain)[a]);
        for (std::size_t b = 0; b < std::min(cells.size(), entries.size()); ++b) {
            if (entries[b].record())
                cells[b] = header.mapVersion ? readCell(entries[b]) : converted(readCell(entries[b]));
        }
    }
    return true;
}

std::optional<MapSection> MapSection::fromDocument(const QCborMap& document) {
    const auto iGrid = cbor::as<int>(document.value("iGrid"));
    const auto jGrid = cbor::as<int>(document.value("jGrid"));
    if (!iGrid || !jGrid)
        return std::nullopt;
    // Only the position is required: a document without ba still gives a section, with an empty
    // payload.
    return MapSection{{*iGrid, *jGrid}, document.value("ba").toByteArray()};
}

QCborMap MapSection::toDocument(const MapHeader& header) const {
    return {{"ba", ba},
            {"iGrid", position.x()},
            {"jGrid", position.y()},
            {"mapID", header.mapID},
            {"sectionSize", kSectionSize}};
}

QString sectionName(const QString& mapKey, QPoint position) {
    // The numbers are filled in before the key is joined on, so a percent sign in the key is not
    // taken for a placeholder. Key "Hill" at (2, 0) gives "Hill_2_0".
    return mapKey + QStringLiteral("_%1_%2").arg(position.x()).arg(position.y());
}

StoredGrid blankGrid(const MapHeader& header) {
    return {std::vector(header.width, std::vector<StoredCell>(header.height))};
}

std::optional<StoredGrid> readWholeGrid(const QByteArray& payload) {
    const Value record = decodePayload(payload).value_or(Value());
    const auto columns = entriesOf(record["microTerrain"]);
    if (columns.empty() || entriesOf(columns.front()).empty())
        return std::nullopt;
    StoredGrid grid;
    for (const Value& column : columns) {
        const auto entries = entriesOf(column);
        // Columns may differ in length, so each is checked as if all were as long as it, which
        // bounds the total too. An empty one after the first is kept.
        if (!entries.empty() && !isWithinMapLimits(std::ssize(columns), std::ssize(entries)))
            return std::nullopt;
        std::ranges::transform(entries, std::back_inserter(grid.columns.emplace_back()), readCell);
    }
    return grid;
}

} // namespace outland
