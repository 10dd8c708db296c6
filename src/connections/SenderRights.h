#pragma once

#include "core/GameData.h"

namespace outland {

class Roster;

/// Whether a member may send a record. Whose units are whose is for the unit registry to judge.
bool maySend(const GameData& record, const QString& senderID, const QString& gameMasterID, const Roster& roster);

} // namespace outland
