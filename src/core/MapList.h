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

    /// Empties a list that was downloaded from another source, such as another service or for another player.
    void setSource(const QString& source);

private:
    void flush();

    LocalStores& stores_;
    QString storeName_;
    QStringList maps_;
    QString source_;
};

} // namespace outland
