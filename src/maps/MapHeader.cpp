/*
 * Turns a map's header into CBOR for the service's documents and the device cache, and back. Both
 * forms go through one list of properties and differ in the thumbnail, which is packed in a
 * payload for documents and kept as plain bytes in the cache. Grid sizes and area are derived on
 * writing and not read back.
 */
#include "maps/MapHeader.h"

#include "platform/Payload.h"
#include "service/CborFields.h"

namespace outland {
namespace {

// A reader and a writer both visit this list, so a property added here travels both ways. The
// names are keys in stored data: after a renaming, older records would leave that field at its
// default.
void forEachProperty(auto& header, auto visit) {
    visit("mapName", header.mapName);
    visit("mapID", header.mapID);
    visit("width", header.width);
    visit("height", header.height);
    visit("state", header.state);
    visit("mapVersion", header.mapVersion);
    visit("playerName", header.playerName);
    visit("rating", header.rating);
    visit("votes", header.votes);
}

QByteArray thumbnailIn(const QByteArray& payload) {
    constexpr std::size_t kMaxValues = 64;
    // A payload that fails to decode, or has no bytes under the key, ends as an empty thumbnail
    // and not as an error.
    const Value record = decodePayload(payload, kMaxValues).value_or(Value());
    const QByteArray* jpeg = record["bdThumbnail"].bytes();
    return jpeg ? *jpeg : QByteArray();
}

} // namespace

std::vector<QPoint> MapHeader::sections() const {
    std::vector<QPoint> positions;
    // For 300 by 129 cells this gives 3 columns and 2 rows: (0, 0), (1, 0), (2, 0), then (0, 1)
    // and on. `MapCache` pairs payloads with positions by this order.
    for (int jGrid = 0; jGrid < maxGridY(); ++jGrid) {
        for (int iGrid = 0; iGrid < maxGridX(); ++iGrid)
            positions.emplace_back(iGrid, jGrid);
    }
    return positions;
}

MapHeader MapHeader::fromDocument(const QCborMap& document) {
    MapHeader header;
    forEachProperty(header, cbor::Reader{document});
    header.thumbnail = thumbnailIn(document.value("baThumb").toByteArray());
    if (!document.contains(QLatin1String("sectionSize")))
        header.ba = document.value("ba").toByteArray();
    return header;
}

QCborMap MapHeader::toDocument() const {
    QCborMap document = properties();
    document.insert(QLatin1String("baThumb"), encodePayload(Record{{"bdThumbnail", thumbnail}}));
    return document;
}

MapHeader MapHeader::fromStore(const QCborMap& store) {
    MapHeader header;
    forEachProperty(header, cbor::Reader{store});
    header.thumbnail = store.value("baThumbUncompress").toByteArray();
    return header;
}

QCborMap MapHeader::toStore() const {
    QCborMap store = properties();
    store.insert(QLatin1String("baThumbUncompress"), thumbnail);
    return store;
}

QCborMap MapHeader::properties() const {
    QCborMap map{
        {"maxGridX", maxGridX()}, {"maxGridY", maxGridY()}, {"totalArea", totalArea()}, {"sectionSize", kSectionSize}};
    forEachProperty(*this, cbor::Writer{map});
    return map;
}

} // namespace outland
