#pragma once

#include <QString>

#include <functional>

namespace outland {

/// A plain-text letter, in ASCII throughout.
struct Mail {
    QString to;
    QString subject;
    QString body;
};

/// The way to the players' mailboxes.
class Mailer {
public:
    virtual ~Mailer() = default;

    /// Tells `done`, on the caller's thread, whether a mail server accepted the letter.
    virtual void send(const Mail& mail, std::function<void(bool)> done) = 0;
};

} // namespace outland
