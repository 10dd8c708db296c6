/*
 * Turns a URL into a FetchResult by one of two routes: web addresses go to a
 * QNetworkAccessManager, the rest is read from disk or Qt resources. Either way the callback runs
 * later from the event loop, and only while its context lives.
 */
#include "platform/NetworkWeb.h"

#include "platform/Files.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace outland {
namespace {

std::optional<QByteArray> readLocal(const QUrl& url, qint64 maxBytes) {
    if (url.isLocalFile())
        return readFile(url.toLocalFile(), maxBytes);
    // Qt opens resources under a leading colon, so "qrc:/maps/a" is read as ":/maps/a".
    if (url.scheme() == u"qrc")
        return readFile(u':' + url.path(), maxBytes);
    return std::nullopt;
}

// A URL of any other scheme ends here too and is reported as not found.
FetchResult fetchLocal(const QUrl& url, qint64 maxBytes) {
    if (auto bytes = readLocal(url, maxBytes))
        return {std::move(bytes)};
    return {std::nullopt, QNetworkReply::ContentNotFoundError, QStringLiteral("Cannot read ") + url.fileName()};
}

} // namespace

NetworkWeb::NetworkWeb() = default;
NetworkWeb::~NetworkWeb() = default;

void NetworkWeb::fetch(const QUrl& url, FetchLimits limits, QObject* context, Fetched fetched) {
    if (isWebAddress(url))
        download(url, limits, context, std::move(fetched));
    else
        QTimer::singleShot(0, context, [url, limits, fetched] { fetched(fetchLocal(url, limits.maxBytes)); });
}

void NetworkWeb::download(const QUrl& url, FetchLimits limits, QObject* context, Fetched fetched) {
    if (!network_)
        network_ = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest request(url);
    request.setRawHeader("Accept-Encoding", "identity"); // Or the limit would count the bytes before inflation.
    QNetworkReply* reply = network_->get(request);

    // The limit is on the whole fetch, since a server that drips bytes never looks idle.
    QTimer::singleShot(qRound(limits.maxSeconds * 1000), reply, &QNetworkReply::abort);
    // Nothing is read from the reply before it finishes, so the bytes available are all that have
    // arrived.
    const auto isTooLarge = [reply, limits] { return reply->bytesAvailable() > limits.maxBytes; };
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, isTooLarge] {
        if (isTooLarge())
            QTimer::singleShot(0, reply, &QNetworkReply::abort);
    });
    // Bound to the reply, not the context, so it is freed even if the context is gone. Deletion
    // waits for the event loop, which lets the handler below still read it.
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    QObject::connect(reply, &QNetworkReply::finished, context, [reply, isTooLarge, fetched = std::move(fetched)] {
        if (reply->error() != QNetworkReply::NoError)
            fetched({std::nullopt, reply->error(), reply->errorString()});
        else if (isTooLarge())
            fetched({std::nullopt, QNetworkReply::UnknownContentError, QStringLiteral("The document is too large")});
        else
            fetched({reply->readAll()});
    });
}

} // namespace outland
