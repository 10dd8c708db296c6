#pragma once

#include "platform/LocalStores.h"

#include <QDir>

namespace outland {

/// Local stores as one CBOR file each, under the game's data folder. An unreadable file is set aside, not overwritten.
class FileStores : public LocalStores {
public:
    explicit FileStores(const QString& dataFolder) : dataFolder_(dataFolder) {}

    QCborMap load(StoreSpace space, const QString& name) override;
    bool flush(StoreSpace space, const QString& name, const QCborMap& content) override;

private:
    QString pathOf(StoreSpace space, const QString& name) const;

    QDir dataFolder_;
};

} // namespace outland
