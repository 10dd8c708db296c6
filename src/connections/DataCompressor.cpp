#include "connections/DataCompressor.h"

#include "core/GameDataCodec.h"

#include <memory>

namespace outland {

void DataCompressor::compress(GameData record) {
    // The reply keeps the record too, so that texts which it shares with the game are let go of on the game's thread.
    struct Job {
        GameData record;
        QByteArray bytes;
    };
    const auto job = std::make_shared<Job>(Job{std::move(record)});

    if (!worker_)
        worker_.emplace(realTime_, WorkerThread::kUnlimited);
    worker_->run([job] { job->bytes = encodeGameData(job->record); },
                 [this, job, generation = generation_] {
                     if (generation == generation_)
                         emit compressed(job->bytes);
                 });
}

} // namespace outland
