#pragma once

#include "core/GameData.h"

#include <map>
#include <utility>

namespace outland {

/// Rations the requests of a newcomer, whose answers are many times their size. A member who asked without end could
/// otherwise have the others flood the room, and be dropped by the server for it.
///
/// A newcomer asks anew whenever the command changes hands or the game is reset before it has its answer, so each
/// commander's term and each game brings a fresh ration. The ration is counted in records, not seconds, so that every
/// member judges a request alike, however its clock runs.
class RequestLimit {
public:
    /// True for every record that is no such request. `gameMasterID` is the commander as this record finds it.
    bool admits(const GameData& record, const QString& senderID, const QString& gameMasterID);

    /// The game was reset: what was asked of the last one has been answered or dropped.
    void newGame() { asked_.clear(); }

    void forget(const QString& userID);
    void clear();

private:
    QString commander_;
    std::map<std::pair<QString, GameDataType>, int> asked_;
};

} // namespace outland
