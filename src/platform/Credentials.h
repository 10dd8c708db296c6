#pragma once

#include <QString>

#include <functional>

class QObject;

namespace outland {

/// The one remembered password, in the platform's secure storage. Where there is none, nothing is remembered.
/// Operations take effect in the order in which they were asked for.
class Credentials {
public:
    virtual ~Credentials() = default;

    /// Calls `done` now or later, while `context` lives, with the password remembered for this player or else "".
    virtual void recall(const QString& playerName, QObject* context, std::function<void(const QString&)> done) = 0;

    /// Replaces whatever was remembered, for whichever player.
    virtual void remember(const QString& playerName, const QString& password) = 0;
    virtual void forget() = 0;
};

} // namespace outland
