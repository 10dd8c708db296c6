/*
 * Builds small maps with a name, state, author and thumbnail, and stores them with the test
 * service.
 */
#pragma once

#include "maps/MapPicture.h"
#include "support/StoredMaps.h"
#include "support/TestService.h"

#include <QImage>

#include <gtest/gtest.h>

namespace outland::test {

inline QByteArray plainJpeg(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    return encodeJpeg(picture);
}

/// A map for the map browser to list.
struct ListedMap {
    QString name;
    QString state = "original";
    QString author = "Surveyor";
    QSize size{30, 20};
    QByteArray thumbnail = plainJpeg({30, 20});

    // Returns nothing because `ASSERT_TRUE` needs a void function. A refusal marks the test as
    // failed but leaves only this method, so the caller goes on.
    void putOn(TestService& service) const {
        StoredMap map(name, size.width(), size.height());
        map.header.state = state;
        map.header.playerName = author;
        map.header.thumbnail = thumbnail;
        ASSERT_TRUE(service.maps.put(map.header.toDocument(), map.sectionDocuments()));
    }
};

} // namespace outland::test
