#pragma once

#include "platform/Credentials.h"

namespace outland {

/// The system's keychain. It answers through the event loop, and never falls back on a plain file.
class Keychain : public Credentials {
public:
    /// A password is recalled only for the service that it was remembered for, so no other is ever offered it.
    explicit Keychain(QString service = {}) : service_(std::move(service)) {}

    void recall(const QString& playerName, QObject* context, std::function<void(const QString&)> done) override;
    void remember(const QString& playerName, const QString& password) override;
    void forget() override;

private:
    QString service_;
};

} // namespace outland
