#pragma once

#include <QStringList>

namespace outland {

class LocalStores;

/// The map keys of one of the map browser's lists, in the order of their download, kept on the device.
class MapList {
public:
    MapList(LocalStores& stores, QString storeName);

    const QStringList& maps() const { return maps_; }

    /// Appends a key that the list does not hold yet.
    void add(const QString& key);
    void clear();

private:
    void flush();

    LocalStores& stores_;
    QString storeName_;
    QStringList maps_;
};

} // namespace outland
