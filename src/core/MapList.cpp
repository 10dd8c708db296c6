#include "core/MapList.h"

#include "platform/LocalStores.h"

#include <QCborArray>

namespace outland {

MapList::MapList(LocalStores& stores, QString storeName)
    : stores_(stores), storeName_(std::move(storeName)),
      maps_(stores.load(StoreSpace::Application, storeName_).value("maps").toVariant().toStringList()) {}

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

void MapList::flush() {
    stores_.flush(StoreSpace::Application, storeName_, {{"maps", QCborArray::fromStringList(maps_)}});
}

} // namespace outland
