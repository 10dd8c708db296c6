#pragma once

#include <QByteArray>
#include <QUrl>

#include <functional>
#include <optional>

class QObject;

namespace outland {

inline bool isWebAddress(const QUrl& url) {
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == u"http" || url.scheme() == u"https");
}

/// What one fetch may cost.
struct FetchLimits {
    qint64 maxBytes = 4 << 20;
    double maxSeconds = 10;
};

/// What a fetch ends in: the bytes, or the number and text of an error.
struct FetchResult {
    std::optional<QByteArray> bytes;
    int errorNumber = 0;
    QString errorText;
};

/// Loads documents and pictures from http(s) addresses and from local files ("file:" and "qrc:").
class Web {
public:
    /// Called once and never within `fetch`, while the context lives.
    using Fetched = std::function<void(const FetchResult&)>;

    virtual ~Web() = default;

    virtual void fetch(const QUrl& url, FetchLimits limits, QObject* context, Fetched fetched) = 0;
};

} // namespace outland
