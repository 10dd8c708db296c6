#pragma once

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QString>

namespace outland::bake {

/// Stops the build with a message.
[[noreturn]] void fail(const QString& message);

QByteArray readFile(const QString& path);

/// The folder that a baker fills. A file's name without its suffix is the key under which `Assets` finds it.
class Output {
public:
    explicit Output(const QString& path);

    /// May be called from several threads at once, as may `save`.
    void write(const QString& fileName, const QByteArray& bytes) const;

    /// Encodes the picture in the format that the suffix names.
    void save(const QString& fileName, const QImage& picture, int quality = -1) const;

    /// Lists what was written, for the resource compiler.
    void writeIndex() const;

private:
    QDir folder_;
};

/// What a baker does; each defines this in place of `main`.
void run(const QDir& sources, const Output& output);

} // namespace outland::bake
