#pragma once

#include <QObject>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace outland {

struct LobbyContext;

/// One box of the news column.
class NewsItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(QString link READ link CONSTANT)
    Q_PROPERTY(QVariant picture READ picture NOTIFY pictureChanged)

public:
    /// Begins to fetch the entry's picture, whose address may be relative to that of its document.
    NewsItem(const LobbyContext& context, const QJsonObject& entry, const QUrl& documentAddress);

    const QString& title() const { return title_; }
    const QString& message() const { return message_; }

    /// The label of the link button; empty when there is none.
    const QString& link() const { return link_; }
    const QVariant& picture() const { return picture_; }

    Q_INVOKABLE void openLink();

signals:
    void pictureChanged();

private:
    void fetchPicture(const QUrl& address);

    const LobbyContext& context_;
    QString title_;
    QString message_;
    QString link_;
    QUrl linkURL_;
    QVariant picture_;
};

} // namespace outland
