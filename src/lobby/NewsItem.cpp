/*
 * Builds one news box from a JSON entry and fetches its picture in the background. The texts are
 * ready at once, while the picture stays empty until a usable one arrives and pictureChanged is
 * emitted.
 */
#include "lobby/NewsItem.h"

#include "lobby/ForeignPicture.h"
#include "lobby/LobbyContext.h"
#include "platform/Links.h"
#include "platform/Web.h"

#include <QJsonObject>

namespace outland {
namespace {

constexpr int kMaxTitleCharacters = 200;
constexpr int kMaxMessageCharacters = 10'000;
constexpr int kMaxPictureSide = 1280;

} // namespace

// Missing fields and those that are not strings become empty texts.
NewsItem::NewsItem(const LobbyContext& context, const QJsonObject& entry, const QUrl& documentAddress)
    : context_(context), title_(entry["title"].toString().left(kMaxTitleCharacters)),
      message_(entry["message"].toString().left(kMaxMessageCharacters)),
      link_(entry["link"].toString().left(kMaxTitleCharacters)), linkURL_(entry["linkURL"].toString()) {
    const QString imageURL = entry["imageURL"].toString();
    // The address is resolved first, so that a relative one is judged by where it really leads.
    const QUrl address = documentAddress.resolved(QUrl(imageURL));
    // A document from the web has no business with this device's files.
    if (!imageURL.isEmpty() && (isWebAddress(address) || !isWebAddress(documentAddress)))
        fetchPicture(address);
}

void NewsItem::openLink() {
    context_.links.open(linkURL_);
}

void NewsItem::fetchPicture(const QUrl& address) {
    context_.web.fetch(address, {}, this, [this](const FetchResult& result) {
        // A failed fetch counts as empty bytes, which decode to a null image, so the box stays
        // without a picture.
        QImage image = decodePicture(result.bytes.value_or(QByteArray()));
        if (image.isNull())
            return;
        // A picture of 4000x2000 shrinks to 1280x640; smaller ones are not enlarged.
        if (std::max(image.width(), image.height()) > kMaxPictureSide)
            image = image.scaled(kMaxPictureSide, kMaxPictureSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        picture_ = image;
        emit pictureChanged();
    });
}

} // namespace outland
