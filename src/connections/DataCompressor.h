#pragma once

#include "core/GameData.h"

#include <QObject>
#include <QThreadPool>

namespace outland {

/// Encodes game data on a background thread, so that a long voice message does not hold up a frame.
class DataCompressor : public QObject {
    Q_OBJECT

public:
    DataCompressor();
    ~DataCompressor() override;

    void compress(GameData record);

    /// Nothing handed over so far will be answered.
    void dropPending();

signals:
    /// On the thread that owns this object, in the order in which the records were handed over.
    void compressed(const QByteArray& bytes);

private:
    QThreadPool worker_;
    unsigned generation_ = 0;
};

} // namespace outland
