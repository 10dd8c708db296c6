/*
 * Keeps map keys without duplicates, together with the source they came from; both are loaded on
 * construction and written back together after a change.
 */
#include "core/MapList.h"

#include "platform/LocalStores.h"

#include <QCborArray>

namespace outland {

MapList::MapList(LocalStores& stores, QString storeName) : stores_(stores), storeName_(std::move(storeName)) {
    const QCborMap store = stores.load(StoreSpace::Application, storeName_);
    // A store without these entries gives an empty list and an empty source.
    maps_ = store.value("maps").toVariant().toStringList();
    source_ = store.value("source").toString();
}

void MapList::add(const QString& key) {
    if (maps_.contains(key))
        return;
    maps_ << key;
    flush();
}

void MapList::clear() {
    maps_.clear();
    flush();
}

void MapList::setSource(const QString& source) {
    // The new source is in place before `clear` flushes, so it is saved along with the emptied
    // list. An equal source changes and writes nothing.
    if (std::exchange(source_, source) != source)
        clear();
}

void MapList::flush() {
    stores_.flush(StoreSpace::Application, storeName_,
                  {{"maps", QCborArray::fromStringList(maps_)}, {"source", source_}});
}

} // namespace outland
