#pragma once

#include "platform/Allowance.h"
#include "platform/Timeline.h"

#include <QHash>
#include <QString>

class QHostAddress;

namespace outland {

/// The address that a peer is held to account under. An IPv6 user has a whole /64 to choose from, so that counts as
/// one.
QString accountableAddress(const QHostAddress& address);

/// Keeps one address from taking all of the server's connections, or all of its time for hashing passwords.
/// The server's own machine is exempt, for a proxy there speaks for everybody.
class AddressGuard {
public:
    /// Two full rooms behind one router.
    static constexpr int kMaxConnections = 100;

    /// A full room may sign in at once, and still the hasher's queue has space for others.
    static constexpr double kHashBurst = 50;
    static constexpr double kHashesPerSecond = 1;

    explicit AddressGuard(Timeline& realTime);

    /// Each connection that is admitted must be released when it ends.
    bool admitsConnection(const QString& address);
    void releaseConnection(const QString& address);

    bool admitsHash(const QString& address);

private:
    struct Use {
        int connections = 0;
        Allowance hashes{kHashBurst};
        double lastHashed = 0;
    };

    Timeline& realTime_;
    Schedule schedule_;
    QHash<QString, Use> uses_;
};

} // namespace outland
