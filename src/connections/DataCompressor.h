#pragma once

#include "core/GameData.h"
#include "platform/WorkerThread.h"

#include <QObject>

namespace outland {

/// Encodes game data on a background thread, so that a long voice message does not hold up a frame.
class DataCompressor : public QObject {
    Q_OBJECT

public:
    explicit DataCompressor(Timeline& realTime) : realTime_(realTime) {}

    void compress(GameData record);

    /// Nothing handed over so far will be answered.
    void dropPending() { ++generation_; }

signals:
    /// As real time advances, in the order in which the records were handed over.
    void compressed(const QByteArray& bytes);

private:
    Timeline& realTime_;
    std::optional<WorkerThread> worker_; ///< Most players never switch it on.
    unsigned generation_ = 0;
};

} // namespace outland
