#pragma once

#include "platform/WorkerThread.h"
#include "service/server/Mailer.h"

#include <QUrl>

namespace outland {

/// The mail server through which the recovery letters go out.
struct MailSettings {
    QUrl url; ///< smtp:// or smtps://. Anywhere but on this machine the server must offer TLS.
    QString from;
    QString user; ///< Empty for a server that asks for no log-in.
    QString password;
};

/// Hands letters to an SMTP server, on a thread of its own so that a slow one holds up no log-in.
class SmtpMailer : public Mailer {
public:
    SmtpMailer(MailSettings settings, Timeline& realTime);

    void send(const Mail& mail, std::function<void(bool)> done) override;

private:
    MailSettings settings_;
    WorkerThread worker_;
};

} // namespace outland
