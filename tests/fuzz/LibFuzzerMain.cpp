#include "fuzz/FuzzTarget.h"
#include "platform/Files.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

/// Every allocation records the calls that led to it, for the report of a fault that touches it: the allocator and the
/// call that asked for the block. Past that the stack is walked by frame pointers, which Qt's own code does not keep,
/// so for every string and list that Qt allocates the third frame on was a stray word of the stack. Each stack that
/// differs is kept for good, and those stray words made over a hundred new ones an input: the table of them grew all
/// run long and slowed each allocation more and more. For the whole path to a block, replay the input with
/// ASAN_OPTIONS=fast_unwind_on_malloc=0:malloc_context_size=30, which walks the stack by the unwind tables.
extern "C" const char* __asan_default_options() {
    return "malloc_context_size=2";
}

/// Puts the target's corpus into the folder that the first argument other than a flag names.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Never destroyed: at exit it would reach into Qt's database globals, which are made later and so go first.
    new QCoreApplication(*argc, *argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const auto folder =
        std::ranges::find_if(arguments, [](const QString& argument) { return !argument.startsWith('-'); });
    if (folder != arguments.end() && QFileInfo(*folder).isDir()) {
        for (int index = 0; const QByteArray& input : outland::fuzz::corpus())
            outland::fuzz::check(!outland::writeFileAtomically(*folder + "/seed-" + QString::number(index++), input));
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    outland::fuzz::run(QByteArray(data, static_cast<qsizetype>(size)));
    return 0;
}
