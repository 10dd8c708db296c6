#pragma once

#include "support/Scenario.h"

namespace outland::test {

/// Watches over one member's game, from before it enters a room.
class Auditor : public QObject {
public:
    explicit Auditor(Member& member);

    /// Throws if something is amiss that should hold at any moment, whatever the others send.
    void check() const;

private:
    void checkFire() const;
    void checkUnits() const;

    Member& member_;
    bool hasSentUnreadableRecord_ = false;
};

} // namespace outland::test
