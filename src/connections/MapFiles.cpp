/*
 * Reads a GIS text file into the map loader and writes the map out as GIS text or as a JPEG. An
 * import asks for a path, reads the file piece by piece on a timer and hands the whole text to
 * MapLoader. Its state lives in `import_`, which goes as soon as the loader reports `cancelled`.
 * An export makes its bytes first and asks where to put them afterwards.
 */
#include "connections/MapFiles.h"

#include "connections/MapLoader.h"
#include "core/Notices.h"
#include "maps/GisText.h"
#include "maps/Map.h"
#include "maps/MapKey.h"
#include "maps/MapPicture.h"
#include "platform/Clock.h"
#include "platform/FileDialogs.h"
#include "platform/Files.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>

namespace outland {
namespace {

// The threshold is info, so the qCDebug lines below stay silent until a logging rule turns this
// category on.
Q_LOGGING_CATEGORY(filesLog, "outland.files", QtInfoMsg)

constexpr qint64 kPieceBytes = 4 << 20;

/// A name without folders, hidden-file dots or anything else that a file system would take amiss.
QString plainFileName(QString name, const char* suffix) {
    constexpr qsizetype kMaxLength = 60;
    static const QRegularExpression unfit(QStringLiteral(R"(^[^\p{L}\p{N}]+|[^\p{L}\p{N} ._()-])"));
    // Both alternatives are stripped in one pass, so "../my map?" becomes "my map". Trimming
    // follows the cut, which may itself leave a space at the end.
    name = name.remove(unfit).left(kMaxLength).trimmed();
    return (name.isEmpty() ? QStringLiteral("Map") : name) + QLatin1String(suffix);
}

// Qt tells only a refusal by the file's permissions apart: that is the security error. Everything else that keeps
// the file from being opened or read whole (missing, a folder, a read that fails, a file that grew too large) is the
// I/O error. Either way the load also ends with an alert, as the import button is gone and the player would
// otherwise stay in an empty room.
void traceFailure(const QFile& file) {
    if (file.error() == QFileDevice::PermissionsError)
        qCDebug(filesLog) << "There was a security error.";
    else
        qCDebug(filesLog) << "There was an IO Error.";
}

} // namespace

MapFiles::MapFiles(const GameContext& context, const Map& map, MapLoader& loader, FileDialogs& dialogs)
    : context_(context), map_(map), loader_(loader), dialogs_(dialogs), reading_(context.clock.realTime()) {
    // MapLoader::fail emits this signal too, so each `loader_.fail` below destroys `import_`
    // before it returns. A reference to its file or text must not be used after that.
    connect(&loader, &MapLoader::cancelled, this, [this] {
        reading_.cancel();
        import_.reset();
    });
}

void MapFiles::importMapData() {
    // A piece still queued from an earlier import would otherwise be read from the new, unopened
    // file.
    reading_.cancel();
    import_ = std::make_unique<Import>();
    dialogs_.open(QStringLiteral("Text Files (*.txt, *.rtf)"), QStringLiteral("*.txt *.rtf"), import_.get(),
                  [this](const std::optional<QString>& path) {
                      if (path)
                          onFileSelected(*path);
                      else
                          loader_.fail(QStringLiteral("No file was chosen."), QStringLiteral("Import cancelled"));
                  });
}

void MapFiles::onFileSelected(const QString& path) {
    QFile& file = import_->file;
    file.setFileName(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        traceFailure(file);
        return loader_.fail(QStringLiteral("The file cannot be opened."));
    }
    if (file.size() > kMaxGisTextBytes)
        return loader_.fail(QStringLiteral("The file is larger than %1 MB.").arg(kMaxGisTextBytes >> 20));
    // The size has passed the limit by now, so one allocation can take the whole text.
    import_->text.reserve(file.size());
    readNextPiece();
}

void MapFiles::readNextPiece() {
    QFile& file = import_->file;
    const QByteArray piece = file.read(kPieceBytes);
    // The file may have grown since its size was checked, so the limit is applied again to what
    // has really been read.
    if (file.error() != QFileDevice::NoError || file.pos() > kMaxGisTextBytes) {
        traceFailure(file);
        return loader_.fail(QStringLiteral("The file cannot be read."));
    }
    if (piece.isEmpty()) {
        context_.notices.buildPanel(QStringLiteral("Generating terrain.."));
        // Exchanging empties `import_` before the loader runs, so a `cancelled` during the load
        // cannot free the text being parsed. The temporary keeps the text alive until the call
        // returns.
        reading_.after(MapLoader::kStatusSeconds,
                       [this] { loader_.loadMapFromData(std::exchange(import_, {})->text); });
        return;
    }
    import_->text += piece;
    // Taking the larger of size and position keeps a growing file at 100% or below. With 4 MB read
    // of 10 MB this shows 40%.
    const double share = static_cast<double>(file.pos()) / static_cast<double>(std::max(file.size(), file.pos()));
    context_.notices.buildPanel(QStringLiteral("Downloading map data: %1%").arg(roundToInt(100 * share)));
    // Queued instead of looped, so that cancelling `reading_` can stop the import between two
    // pieces.
    reading_.after(0, [this] { readNextPiece(); });
}

void MapFiles::saveMap(const QString& name) {
    offer(plainFileName(name, ".txt"), map_.grid().isEmpty() ? QByteArray() : writeGisText(map_.grid()));
}

void MapFiles::saveMapAsJPG() {
    // A map without tiles, or a missing renderer, gives a null picture and the renderer is not
    // called.
    const QSize mapPixels = QSize(map_.grid().columnCount(), map_.grid().rowCount()) * kBlitSize;
    const QImage picture = renderer_ && !mapPixels.isEmpty() ? renderer_(exportedPictureSize(mapPixels)) : QImage();
    offer(plainFileName(mapKey(map_.mapFullName), ".jpg"), encodeJpeg(picture));
}

void MapFiles::offer(const QString& fileName, const QByteArray& bytes) {
    // The panel goes and the signal is sent before the bytes are looked at, so a failed export
    // frees the save button as well.
    context_.notices.removePanel();
    emit exportPrepared();
    if (bytes.isEmpty())
        return reportFailedExport(QStringLiteral("%1 could not be made from this map.").arg(fileName));
    // The bytes are captured by value, so the file shows the map as it was when saving began,
    // whatever changes while the dialog is open.
    dialogs_.save(fileName, this, [this, bytes](const std::optional<QString>& path) {
        if (!path)
            qCDebug(filesLog) << "The browse request was canceled by the user.";
        else if (const auto error = writeFileAtomically(*path, bytes))
            reportFailedExport(QStringLiteral("%1 could not be written: %2").arg(*path, *error));
        else
            qCDebug(filesLog) << "Done.";
    });
}

void MapFiles::reportFailedExport(const QString& reason) {
    context_.notices.createAlert(QStringLiteral("Could not save"), reason);
}

} // namespace outland
