#include "connections/RequestLimit.h"

namespace outland {
namespace {

// A newcomer asks once of each kind, and again at most once when a commander is appointed while its first request is
// on its way; one more is to spare.
constexpr int kRequestsPerTerm = 3;

bool isRequest(GameDataType action) {
    using enum GameDataType;
    return action == REQUEST_USERNAME || action == REQUEST_MAP_DATA || action == REQUEST_UNIT_LIST;
}

} // namespace

bool RequestLimit::admits(const GameData& record, const QString& senderID, const QString& gameMasterID) {
    if (!isRequest(actionOf(record)))
        return true;
    if (gameMasterID != commander_) {
        commander_ = gameMasterID;
        asked_.clear();
    }
    return ++asked_[{senderID, actionOf(record)}] <= kRequestsPerTerm;
}

void RequestLimit::forget(const QString& userID) {
    std::erase_if(asked_, [&](const auto& entry) { return entry.first.first == userID; });
}

void RequestLimit::clear() {
    commander_.clear();
    asked_.clear();
}

} // namespace outland
