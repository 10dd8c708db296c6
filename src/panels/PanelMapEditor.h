#pragma once

#include "maps/TerrainEditor.h"
#include "platform/Timeline.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace outland {

class GameSession;

/// The map editor's controls: a panel to choose from, and one bar for each tool and for saving.
class PanelMapEditor : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Page page READ page NOTIFY changed)
    Q_PROPERTY(QStringList terrainNames READ terrainNames CONSTANT)
    Q_PROPERTY(int terrainIndex READ terrainIndex WRITE pickTerrain NOTIFY changed)
    Q_PROPERTY(int brushSize READ brushSize WRITE setBrushSize NOTIFY changed)
    Q_PROPERTY(int elevationStep READ elevationStep WRITE setElevationStep NOTIFY changed)
    Q_PROPERTY(bool spray READ spray WRITE setSpray NOTIFY changed)
    Q_PROPERTY(bool flatten READ flatten WRITE setFlatten NOTIFY changed)
    Q_PROPERTY(bool sweep READ sweep WRITE setSweep NOTIFY changed)
    Q_PROPERTY(QString mapName MEMBER mapName_ NOTIFY changed)
    Q_PROPERTY(bool publicMap MEMBER isPublic_ NOTIFY changed)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed)
    Q_PROPERTY(QString saveLabel READ saveLabel NOTIFY changed)
    Q_PROPERTY(bool showsReadout READ showsReadout NOTIFY changed)
    Q_PROPERTY(QString readout READ readout NOTIFY readoutChanged)

public:
    /// What of the editor is on the screen.
    enum Page { Nothing, Tools, BrushBar, FillBar, ElevationBar, SaveBar };
    Q_ENUM(Page)

    explicit PanelMapEditor(GameSession& session);

    Page page() const { return page_; }

    /// Opens the editor at its panel, with no tool selected.
    Q_INVOKABLE void show();
    Q_INVOKABLE void hide();

    /// Takes the editor off the screen, but the player still counts as editing.
    void clearAll() { open(Nothing); }

    /// Shows a page and selects the tool that belongs to it.
    Q_INVOKABLE void open(outland::PanelMapEditor::Page page);

    /// The types that can be painted.
    static QStringList terrainNames();
    int terrainIndex() const;
    void pickTerrain(int index);

    int brushSize() const { return settings_.brushSize; }
    void setBrushSize(int size) { set(settings_.brushSize, size); }
    int elevationStep() const { return settings_.elevationStep; }
    void setElevationStep(int step) { set(settings_.elevationStep, step); }
    bool spray() const { return settings_.spray; }
    void setSpray(bool isOn) { set(settings_.spray, isOn); }
    bool flatten() const { return settings_.flatten; }
    void setFlatten(bool isOn) { set(settings_.flatten, isOn); }
    bool sweep() const { return settings_.sweep; }
    void setSweep(bool isOn) { set(settings_.sweep, isOn); }

    /// Only a signed-in account may save.
    bool canSave() const;
    QString saveLabel() const { return isSaving_ ? QStringLiteral("saving..") : QString(); }
    Q_INVOKABLE void save();

    /// The type and height of the cell under the finger.
    bool showsReadout() const { return showsReadout_; }
    const QString& readout() const { return readout_; }

signals:
    void changed();
    void readoutChanged();

    /// The editor's panel has come up, in whichever way; it shares its place with the main menu.
    void opened();

private:
    template <typename T>
    void set(T& field, T value) {
        field = value;
        emit changed();
    }

    void readCellAt(QPointF mapPoint);

    GameSession& session_;
    TerrainEditor::Settings& settings_;
    Schedule saving_;
    Page page_ = Nothing;
    QString mapName_;
    QString readout_;
    bool isPublic_ = false;
    bool isSaving_ = false;
    bool showsReadout_ = false;
};

} // namespace outland
