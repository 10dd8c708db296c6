#pragma once

#include <QProcess>
#include <QUrl>

namespace outland::test {

/// A real `outland-server` on a free port, killed when this goes. The build defines `OUTLAND_SERVER_PROGRAM`.
struct ServerProcess {
    static constexpr int kPatienceMs = 60'000;

    explicit ServerProcess(const QString& dataFolder, const QStringList& options = {}) {
        process.start(OUTLAND_SERVER_PROGRAM,
                      QStringList{"--listen", "127.0.0.1:0", "--data-dir", dataFolder, "--originals", ""} + options);
        while (!process.canReadLine() && process.waitForReadyRead(kPatienceMs)) {
        }
        url = QString::fromUtf8(process.readLine()).section(u' ', -1).trimmed();
    }

    ~ServerProcess() {
        process.kill();
        process.waitForFinished(kPatienceMs);
    }

    QProcess process;
    QUrl url; ///< Empty if the server did not start.
};

} // namespace outland::test
