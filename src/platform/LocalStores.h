#pragma once

#include <QCborMap>
#include <QString>

namespace outland {

/// Stores of different spaces never meet, so a map may bear any name without harm to the settings.
enum class StoreSpace { Application, MapCache };

/// The device's key-value stores, one for each name. Any text is a safe name, and nothing stays in memory.
class LocalStores {
public:
    virtual ~LocalStores() = default;

    /// Empty if the store was never written or cannot be read.
    virtual QCborMap load(StoreSpace space, const QString& name) = 0;

    /// Replaces a store's content in one step. On failure the old content stays.
    virtual bool flush(StoreSpace space, const QString& name, const QCborMap& content) = 0;
};

} // namespace outland
