#pragma once

#include "platform/FileDialogs.h"
#include "platform/Links.h"
#include "platform/Web.h"

#include <QHash>
#include <QPointer>

#include <utility>

namespace outland::test {

/// A file dialog that stays open until the test answers it.
class FakeFileDialogs : public FileDialogs {
public:
    void open(const QString& description, const QString&, QObject* context, Chosen chosen) override {
        save(description, context, std::move(chosen));
    }

    void save(const QString& fileName, QObject* context, Chosen chosen) override {
        proposal = fileName;
        context_ = context;
        chosen_ = std::move(chosen);
    }

    bool isOpen() const { return chosen_ && context_; }

    /// Chooses a path, or cancels.
    void answer(const std::optional<QString>& path) {
        if (isOpen())
            std::exchange(chosen_, {})(path);
    }

    QString proposal; ///< The last dialog's file name or filter description.

private:
    QPointer<QObject> context_;
    Chosen chosen_;
};

/// A web of the documents that the test puts in it. Fetches wait for `deliver`.
class FakeWeb : public Web {
public:
    void fetch(const QUrl& url, FetchLimits limits, QObject* context, Fetched fetched) override {
        requested << url;
        pending_.push_back([this, url, limits, context = QPointer(context), fetched = std::move(fetched)] {
            const bool isServed = documents.contains(url) && documents[url].size() <= limits.maxBytes;
            if (context)
                fetched(isServed ? FetchResult{documents[url]} : FetchResult{std::nullopt, 203, "Not found"});
        });
    }

    /// Answers every fetch so far.
    void deliver() {
        for (const auto& answer : std::exchange(pending_, {}))
            answer();
    }

    QHash<QUrl, QByteArray> documents;
    QList<QUrl> requested;

private:
    std::vector<std::function<void()>> pending_;
};

/// Notes which links reach the browser.
class FakeLinks : public Links {
public:
    QList<QUrl> opened;

private:
    void openInBrowser(const QUrl& url) override { opened << url; }
};

} // namespace outland::test
