#include "connections/RequestLimit.h"

#include "platform/Timeline.h"

namespace outland {
namespace {

// A newcomer makes three requests, and two more each time the command changes hands before it has its answer.
constexpr double kBurstRequests = 9;
constexpr double kRequestsPerSecond = 0.2;

bool isRequest(GameDataType action) {
    using enum GameDataType;
    return action == REQUEST_USERNAME || action == REQUEST_MAP_DATA || action == REQUEST_UNIT_LIST;
}

} // namespace

bool RequestLimit::admits(const GameData& record, const QString& senderID) {
    if (!isRequest(actionOf(record)))
        return true;
    Allowance& allowance = allowances_.try_emplace(senderID, kBurstRequests).first->second;
    return allowance.spend(1, kRequestsPerSecond, realTime_.now());
}

} // namespace outland
