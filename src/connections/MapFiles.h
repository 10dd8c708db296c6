#pragma once

#include "core/GameContext.h"
#include "platform/Timeline.h"

#include <QFile>
#include <QImage>

#include <functional>
#include <memory>

namespace outland {

class FileDialogs;
class Map;
class MapLoader;

/// Where maps meet the player's files: GIS text in and out, and the picture of the whole map.
class MapFiles : public QObject {
    Q_OBJECT

public:
    /// Draws the whole map, with everything on it, into a picture of the given size.
    using Renderer = std::function<QImage(QSize)>;

    MapFiles(const GameContext& context, const Map& map, MapLoader& loader, FileDialogs& dialogs);

    void setRenderer(Renderer renderer) { renderer_ = std::move(renderer); }

    /// Asks for the file that an import waits for.
    void importMapData();

    /// Offers the grid as GIS text, in a file of this name and ".txt".
    void saveMap(const QString& name);

    void saveMapAsJPG();

signals:
    /// An export is ready and its status gone, so the editor's save button can be used again.
    void exportPrepared();

private:
    /// A file on its way in, and the context of its dialog.
    struct Import : QObject {
        QFile file;
        QByteArray text;
    };

    void onFileSelected(const QString& path);
    void readNextPiece();
    void offer(const QString& fileName, const QByteArray& bytes);
    void reportFailedExport(const QString& reason);

    GameContext context_;
    const Map& map_;
    MapLoader& loader_;
    FileDialogs& dialogs_;
    Renderer renderer_;
    Schedule reading_;
    std::unique_ptr<Import> import_;
};

} // namespace outland
