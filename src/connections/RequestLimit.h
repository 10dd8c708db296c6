#pragma once

#include "core/GameData.h"
#include "platform/Allowance.h"

#include <map>

namespace outland {

class Timeline;

/// Rations the requests of a newcomer, whose answers are many times their size. A member who asked without end could
/// otherwise have the others flood the room, and be dropped by the server for it.
class RequestLimit {
public:
    explicit RequestLimit(const Timeline& realTime) : realTime_(realTime) {}

    /// True for every record that is no such request.
    bool admits(const GameData& record, const QString& senderID);

    void forget(const QString& userID) { allowances_.erase(userID); }
    void clear() { allowances_.clear(); }

private:
    const Timeline& realTime_;
    std::map<QString, Allowance> allowances_;
};

} // namespace outland
