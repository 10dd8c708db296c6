#include "connections/DataCompressor.h"

#include "core/GameDataCodec.h"

#include <memory>

namespace outland {

void DataCompressor::compress(GameData record) {
    if (!worker_)
        worker_.emplace(realTime_, WorkerThread::kUnlimited);
    const auto bytes = std::make_shared<QByteArray>();
    worker_->run([bytes, record = std::move(record)] { *bytes = encodeGameData(record); },
                 [this, bytes, generation = generation_] {
                     if (generation == generation_)
                         emit compressed(*bytes);
                 });
}

} // namespace outland
