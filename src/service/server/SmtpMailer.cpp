/*
 * Sends mail over SMTP with libcurl. `send` hands the job to a worker, where `deliver` composes
 * the letter and makes the whole transfer in one blocking call. The result goes through a shared
 * code to the report, which tells the caller whether it worked.
 */
#include "service/server/SmtpMailer.h"

#include "service/WebSocketTransport.h"
#include "service/server/ServerLog.h"

#include <QBuffer>
#include <QDateTime>

#include <curl/curl.h>

namespace outland {
namespace {

// Well within a client's patience, so that the player hears of the failure itself.
constexpr long kTimeoutSeconds = 20;

// All values are filled in by one `arg` call, so a "%1" within the body stays as it is. Line ends
// become CRLF, as mail requires; the texts must come with bare line feeds, or the carriage returns
// would double.
QByteArray compose(const Mail& mail, const QString& from) {
    const QString date = QDateTime::currentDateTimeUtc().toString(Qt::RFC2822Date);
    return QStringLiteral("Date: %1\nFrom: <%2>\nTo: <%3>\nSubject: %4\n\n%5\n")
        .arg(date, from, mail.to, mail.subject, mail.body)
        .toUtf8()
        .replace("\n", "\r\n");
}

// A failed read gives -1, which as an unsigned size would be huge. As 0 it tells curl that the
// letter is at its end.
std::size_t readLetter(char* buffer, std::size_t size, std::size_t count, void* letter) {
    return std::max<qint64>(static_cast<QBuffer*>(letter)->read(buffer, static_cast<qint64>(size * count)), 0);
}

CURLcode deliver(const Mail& mail, const MailSettings& settings) {
    // Declared before the handle and so freed after it, because curl does not copy the list.
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> recipients(
        curl_slist_append(nullptr, mail.to.toUtf8().constData()), curl_slist_free_all);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = handle.get();
    if (!curl)
        return CURLE_FAILED_INIT;
    QBuffer letter;
    letter.setData(compose(mail, settings.from));
    letter.open(QIODevice::ReadOnly);

    // curl copies string options, so the temporaries may go at the end of each line.
    curl_easy_setopt(curl, CURLOPT_URL, settings.url.toEncoded().constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    // With `CURLUSESSL_ALL` the transfer fails if it cannot be encrypted. The braces make it a
    // long, the type that curl reads from its variable arguments.
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long{isOnThisMachine(settings.url) ? CURLUSESSL_NONE : CURLUSESSL_ALL});
    if (!settings.user.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, settings.user.toUtf8().constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, settings.password.toUtf8().constData());
    }
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, settings.from.toUtf8().constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, readLetter);
    curl_easy_setopt(curl, CURLOPT_READDATA, &letter);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTimeoutSeconds);
    // Keeps curl from using signals for its timeouts, which do not go with threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    return curl_easy_perform(curl);
}

} // namespace

SmtpMailer::SmtpMailer(MailSettings settings, Timeline& realTime) : settings_(std::move(settings)), worker_(realTime) {}

// `done` gets true only if curl reports success. If the worker does not take the job, it is called
// with false before this returns.
void SmtpMailer::send(const Mail& mail, std::function<void(bool)> done) {
    const auto outcome = std::make_shared<CURLcode>();
    const auto report = [outcome, done] {
        qCDebug(serverLog) << "Mail:" << curl_easy_strerror(*outcome);
        done(*outcome == CURLE_OK);
    };
    if (!worker_.run([outcome, mail, settings = settings_] { *outcome = deliver(mail, settings); }, report))
        done(false);
}

} // namespace outland
