#pragma once

#include "lobby/MapShelf.h"
#include "lobby/NewMapCard.h"
#include "lobby/PanelDeleteMap.h"

namespace outland {

/// The map browser, from which a game is started.
class ContainerCreateGame : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool isOnline READ isOnline CONSTANT)
    Q_PROPERTY(bool canProcessData READ canProcessData CONSTANT)
    Q_PROPERTY(int listIndex READ listIndex NOTIFY listChanged)
    Q_PROPERTY(outland::MapShelf* shelf READ shelf NOTIFY listChanged)
    Q_PROPERTY(bool showsNewMapCard READ showsNewMapCard NOTIFY listChanged)
    Q_PROPERTY(outland::NewMapCard* newMapCard READ newMapCard CONSTANT)
    Q_PROPERTY(outland::PanelDeleteMap* deletePanel READ deletePanel CONSTANT)
    Q_PROPERTY(int maxUnits MEMBER maxUnits NOTIFY termsChanged)
    Q_PROPERTY(int maxPlayers MEMBER maxPlayers NOTIFY termsChanged)

public:
    explicit ContainerCreateGame(const LobbyContext& context);

    bool isOnline() const;
    bool canProcessData() const;

    /// The `MapListKind` that stands in the tab.
    int listIndex() const { return listIndex_; }
    MapShelf* shelf() { return &shelves_[listIndex_]; }
    bool showsNewMapCard() const { return listIndex_ == int(MapListKind::MyMaps); }
    NewMapCard* newMapCard() { return &newMapCard_; }
    PanelDeleteMap* deletePanel() { return &deletePanel_; }

    void show() { shelfOf(MapListKind::OriginalMaps).fill(); }
    Q_INVOKABLE void chooseList(int index);
    Q_INVOKABLE void reloadList() { shelf()->reload(); }

    // Cards are named by their place in the list that stands in the tab.
    Q_INVOKABLE void play(int card);
    Q_INVOKABLE void askToDelete(int card);

    /// Opens a room whose map is to be imported from GIS text.
    Q_INVOKABLE void processData();

    // The terms of the next game, as the steppers stand.
    int maxUnits = 50;
    int maxPlayers = 10;

signals:
    void listChanged();
    void termsChanged();
    void gameChosen();

private:
    MapShelf& shelfOf(MapListKind kind) { return shelves_[static_cast<int>(kind)]; }
    void playOffline(const MapHeader& map);
    void playOnline(const MapHeader& map);
    void deleteMap(const QString& mapName);

    const LobbyContext& context_;
    std::array<MapShelf, 3> shelves_;
    NewMapCard newMapCard_;
    PanelDeleteMap deletePanel_;
    Schedule schedule_;
    int listIndex_ = 0;
};

} // namespace outland
