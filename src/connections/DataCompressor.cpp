#include "connections/DataCompressor.h"

#include "core/GameDataCodec.h"

namespace outland {

DataCompressor::DataCompressor() {
    // One thread keeps the records in order.
    worker_.setMaxThreadCount(1);
}

DataCompressor::~DataCompressor() {
    worker_.clear();
    worker_.waitForDone();
}

void DataCompressor::compress(GameData record) {
    worker_.start([this, record = std::move(record), generation = generation_] {
        const auto reply = [this, generation, bytes = encodeGameData(record)] {
            if (generation == generation_)
                emit compressed(bytes);
        };
        QMetaObject::invokeMethod(this, reply, Qt::QueuedConnection);
    });
}

void DataCompressor::dropPending() {
    worker_.clear();
    ++generation_;
}

} // namespace outland
