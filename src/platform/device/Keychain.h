#pragma once

#include "platform/Credentials.h"

namespace outland {

/// The system's keychain. It answers through the event loop, and never falls back on a plain file.
class Keychain : public Credentials {
public:
    void recall(const QString& playerName, QObject* context, std::function<void(const QString&)> done) override;
    void remember(const QString& playerName, const QString& password) override;
    void forget() override;
};

} // namespace outland
