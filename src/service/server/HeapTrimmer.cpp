/*
 * Compares a count of ended connections with the last one every few seconds and trims the heap
 * after a change, then once more at the next look.
 */
#include "service/server/HeapTrimmer.h"

#include "service/server/ServerLog.h"

#include <QElapsedTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace outland {

HeapTrimmer::HeapTrimmer(Timeline& realTime, std::function<std::size_t()> endedCount) : schedule_(realTime) {
    schedule_.every(kPeriodSeconds, [this, endedCount = std::move(endedCount)] {
        const std::size_t ended = endedCount();
        const bool foundEndings = ended != endedAtLastLook_;
        // If connections ended only between looks 1 and 2, looks 2 and 3 trim and look 4 does not.
        const bool isDue = foundEndings || hasEndings_;
        endedAtLastLook_ = ended;
        hasEndings_ = foundEndings;
        if (!isDue)
            return;
        QElapsedTimer taken;
        taken.start();
        const bool isTrimmed = trim();
        qCDebug(serverLog) << "Trimmed the heap:" << isTrimmed << "in" << taken.nsecsElapsed() / 1000 << "µs";
    });
}

bool HeapTrimmer::trim() {
#if defined(__GLIBC__)
    return malloc_trim(0) == 1;
#else
    return false;
#endif
}

} // namespace outland
