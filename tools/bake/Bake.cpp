/*
 * Supplies the main program and file helpers that bakers share: main prepares the output folder,
 * calls the baker's run, and then lists the results for the resource compiler. A failure to read,
 * encode or write ends the process, so callers get no error to handle.
 */
#include "bake/Bake.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>
#include <cstdlib>

namespace outland::bake {

void fail(const QString& message) {
    std::fprintf(stderr, "error: %s\n", qPrintable(message));
    // This skips destructors and exit handlers, which could otherwise clash with threads still at
    // work.
    std::_Exit(EXIT_FAILURE);
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(path + ": " + file.errorString());
    return file.readAll();
}

Output::Output(const QString& path) : folder_(path) {
    if (!folder_.mkpath(folder_.absolutePath()))
        fail("cannot make " + path);
    // Files left from an earlier run would otherwise be listed by writeIndex, which takes whatever
    // is in the folder.
    for (const QString& stale : folder_.entryList(QDir::Files))
        folder_.remove(stale);
}

void Output::write(const QString& fileName, const QByteArray& bytes) const {
    QSaveFile file(folder_.filePath(fileName));
    // QSaveFile puts the file in place only at commit, so a failed write leaves no half-written
    // file under the final name.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        fail(file.fileName() + ": " + file.errorString());
}

void Output::save(const QString& fileName, const QImage& picture, int quality) const {
    QBuffer encoded;
    if (!picture.save(&encoded, qPrintable(QFileInfo(fileName).suffix()), quality))
        fail("cannot encode " + fileName);
    write(fileName, encoded.data());
}

void Output::writeIndex() const {
    QString index = "<RCC><qresource prefix='/assets'>\n";
    // Only the last suffix is dropped, so "a.b.png" gets the alias "a.b". Names that differ in
    // that suffix alone would share an alias.
    for (const QFileInfo& file : QDir(folder_.path()).entryInfoList(QDir::Files, QDir::Name))
        index += QString("<file alias='%1'>%2</file>\n").arg(file.completeBaseName(), file.fileName());
    write("index.qrc", (index + "</qresource></RCC>\n").toUtf8());
}

} // namespace outland::bake

int main(int argc, char** argv) {
    using namespace outland::bake;

    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 3)
        fail("usage: " + arguments.first() + " SOURCE_FOLDER OUTPUT_FOLDER");

    const Output output(arguments[2]);
    run(QDir(arguments[1]), output);
    // This must follow run, as the index lists the files present at this moment.
    output.writeIndex();
}
