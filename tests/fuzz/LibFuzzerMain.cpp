#include "fuzz/FuzzTarget.h"
#include "platform/Files.h"

#include <QCoreApplication>
#include <QDir>

/// Puts the target's corpus into the folder that the first argument names.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Never destroyed: at exit it would reach into Qt's database globals, which are made later and so go first.
    new QCoreApplication(*argc, *argv);
    const QString folder = QCoreApplication::arguments().value(1);
    if (QFileInfo(folder).isDir()) {
        for (int index = 0; const QByteArray& input : outland::fuzz::corpus())
            outland::fuzz::check(!outland::writeFileAtomically(folder + "/seed-" + QString::number(index++), input));
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    outland::fuzz::run(QByteArray(data, static_cast<qsizetype>(size)));
    return 0;
}
