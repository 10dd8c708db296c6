#pragma once

#include "lobby/MapListDownload.h"
#include "maps/MapHeader.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace outland {

/// One of the map browser's three rows of cards, built page by page from the device's cache.
class MapShelf : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString loadingText READ loadingText NOTIFY changed)
    Q_PROPERTY(QString moreText READ moreText NOTIFY changed)
    Q_PROPERTY(bool isBare READ isBare NOTIFY changed)

public:
    enum Role { MapNameRole = Qt::UserRole, SizeRole, DetailRole, PictureRole, DeletableRole };

    MapShelf(const LobbyContext& context, MapListKind kind);

    const QList<MapHeader>& cards() const { return cards_; }
    bool isDeletable(const MapHeader& map) const;

    /// Empty when the list is not waiting for anything.
    QString loadingText() const;

    /// The label of the "Load more" button; empty when there is no more.
    QString moreText() const;

    /// Whether there is nothing to show and nothing to wait for.
    bool isBare() const;

    /// Shows the cached list, after downloading it if there is none.
    void fill();
    void reload();
    Q_INVOKABLE void loadMore();
    void removeCard(const QString& mapName);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void changed();

private:
    void download();
    void rebuild();
    void clear();
    void loadMapThumbs();
    bool deservesCard(const MapHeader& map) const;
    QString detailOf(const MapHeader& map) const;

    const LobbyContext& context_;
    MapListKind kind_;
    Schedule schedule_;
    std::unique_ptr<MapListDownload> download_;
    QStringList entries_; ///< Map keys.
    QList<MapHeader> cards_;
    qsizetype nextEntry_ = 0;
    qsizetype pageEnd_;
    bool isLoadingMore_ = false;
};

} // namespace outland
