/*
 * Turns the daemon's command line into `ServerSettings`, or into an error text for the first check
 * that fails. The options are declared first, with defaults for the address, the data folder and
 * the original maps. The parsed values then fill the settings, and what depends on several options
 * or on a range is checked along the way. The mail password alone comes from the environment.
 */
#include "service/daemon/ServerOptions.h"

#include "service/server/ServerPaths.h"

#include <QCommandLineParser>
#include <QRandomGenerator>
#include <QThread>

namespace outland {
namespace {

constexpr int kMaxRelayThreads = 256;

// Not an option, because every user of a machine can read a command line.
constexpr char kSmtpPasswordVariable[] = "OUTLAND_SMTP_PASSWORD";

void addOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription("The game service of Quellcrest Outland: accounts, rooms and maps.");
    parser.addHelpOption();
    // An option without a default reads as an empty string when it is not given, so the parsing
    // below asks `isSet` wherever absence matters.
    parser.addOptions({
        {"listen", "The IP address and port to listen on (default: 127.0.0.1:8184).", "HOST:PORT", "127.0.0.1:8184"},
        {"data-dir", "The folder of the database (default: " + defaultServerFolder() + ").", "FOLDER",
         defaultServerFolder()},
        {"originals", "The maps that a new database begins with (default: the game's own).", "FILE",
         bundledOriginalsPath()},
        {"cert", "A PEM certificate chain. Without one, players on other machines can only be guests.", "FILE"},
        {"key", "The certificate's PEM key.", "FILE"},
        {"smtp-url", "The mail server for password recovery, as smtp://HOST:PORT or smtps://HOST:PORT.", "URL"},
        {"smtp-user", QString("The mail server's user; the password is read from $") + kSmtpPasswordVariable + ".",
         "NAME"},
        {"mail-from", "The address that recovery mail comes from.", "ADDRESS"},
        {"privileged-player", "The account that sees every private map.", "NAME"},
        {"zombies", "Send a zombie into each room now and then."},
        {"threads", "The threads that relay the rooms (default: one less than the machine has cores).", "COUNT"},
    });
}

// Lets QUrl split the text as the authority of a URL, which copes with the brackets of IPv6:
// "[::1]:8184" gives host "::1" and port 8184. `settings` is written to even when this returns
// false, so the caller must then drop it.
bool readListenAddress(const QString& text, ServerSettings& settings) {
    const QUrl url("ws://" + text, QUrl::StrictMode);
    // QHostAddress parses only numeric addresses. A host name other than localhost, or a text that
    // QUrl rejects, leaves it null and fails the test at the end.
    settings.address = url.host() == "localhost" ? QHostAddress(QHostAddress::LocalHost) : QHostAddress(url.host());
    // As in other servers, [::] means every address. To Qt it means those of IPv6 alone.
    if (settings.address == QHostAddress::AnyIPv6)
        settings.address = QHostAddress::Any;
    // A missing port becomes 0 here just to keep the cast in range. The test below asks again
    // without a default, gets -1 and refuses it, while an explicit port 0 passes.
    settings.port = static_cast<quint16>(url.port(0));
    return !settings.address.isNull() && url.port() >= 0 && url.path().isEmpty();
}

} // namespace

ServiceResult<ServerSettings> parseServerOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    addOptions(parser);
    parser.process(arguments);
    if (!parser.positionalArguments().isEmpty())
        return badRequest("Unexpected argument: " + parser.positionalArguments().first());

    ServerSettings settings{.dataFolder = parser.value("data-dir"),
                            .originalsPath = parser.value("originals"),
                            .certificatePath = parser.value("cert"),
                            .keyPath = parser.value("key"),
                            .rules = {.privilegedPlayerName = parser.value("privileged-player")},
                            .givesBackMemory = true};
    if (!readListenAddress(parser.value("listen"), settings))
        return badRequest("--listen takes an IP address and a port, such as 0.0.0.0:8184 or [::]:8184.");
    // Both or neither: a certificate is of no use without its key, nor a key without its
    // certificate.
    if (parser.isSet("cert") != parser.isSet("key"))
        return badRequest("--cert and --key go together.");
    // One core is left free for the other threads, but at least one relay thread remains: 8 cores
    // give 7, a single core gives 1.
    settings.relayThreads = std::max(QThread::idealThreadCount() - 1, 1);
    if (parser.isSet("threads")) {
        bool isNumber = false;
        settings.relayThreads = parser.value("threads").toInt(&isNumber);
        // `toInt` has already overwritten the default, with 0 for a text that is no number, so a
        // bad count must end in an error here.
        if (!isNumber || settings.relayThreads < 1 || settings.relayThreads > kMaxRelayThreads)
            return badRequest(QString("--threads takes a count from 1 to %1.").arg(kMaxRelayThreads));
    }
    if (parser.isSet("zombies"))
        settings.rules.zombieSeed = QRandomGenerator::system()->generate64();
    // One mail option is enough to enter, so that a partial set is refused and not silently
    // ignored: --smtp-user alone leaves the scheme empty and fails below.
    if (parser.isSet("smtp-url") || parser.isSet("mail-from") || parser.isSet("smtp-user")) {
        settings.mail = {QUrl(parser.value("smtp-url")), parser.value("mail-from"), parser.value("smtp-user"),
                         qEnvironmentVariable(kSmtpPasswordVariable)};
        const QString scheme = settings.mail->url.scheme();
        if ((scheme != "smtp" && scheme != "smtps") || !settings.mail->from.contains('@'))
            return badRequest("Mail needs both --smtp-url (smtp:// or smtps://) and --mail-from (an address).");
        if (!settings.mail->url.userInfo().isEmpty())
            return badRequest(QString("Give the mail server's log-in by --smtp-user and $") + kSmtpPasswordVariable +
                              ".");
    }
    return settings;
}

} // namespace outland
