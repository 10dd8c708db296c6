/*
 * Gives sprites their pictures as a sheet, a rectangle on it and a size, taken from the atlas or
 * painted here. A name that the atlas lacks yields an empty cutout. Tags are cached by their text,
 * while the ring and the white pixel are painted on first use and kept.
 */
#include "screens/Cutouts.h"

#include "core/Atlas.h"

#include <QFontMetrics>
#include <QPainter>

namespace outland {
namespace {

constexpr int kTagFontPixels = 22;
constexpr int kTagPaddingPixels = 10; ///< By which a plate is wider and higher than its text.
constexpr int kTagMaxTextPixels = 480;
// Tags are painted at twice the size they are shown at, and `letter` divides it out again at its
// end.
constexpr int kTagResolution = 2;

/// Countdowns go through many texts, none of which comes back soon.
constexpr int kMaxCachedTags = 256;

QImage blankSheet(QSize size) {
    QImage sheet(size, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    return sheet;
}

/// Only the middle of the plate is stretched, so that its ends keep their shape.
void drawPlate(QPainter& painter, const QImage& plate, QSize size) {
    // A plate 90 pixels wide has ends of 30. On a tag of 200 by 72 each end is drawn 24 wide, and
    // the middle fills the remaining 152.
    const int end = plate.width() / 3;
    const int shownEnd = size.height() / 3;
    painter.drawImage(QRect(0, 0, shownEnd, size.height()), plate, QRect(0, 0, end, plate.height()));
    painter.drawImage(QRect(shownEnd, 0, size.width() - 2 * shownEnd, size.height()), plate,
                      QRect(end, 0, end, plate.height()));
    painter.drawImage(QRect(size.width() - shownEnd, 0, shownEnd, size.height()), plate,
                      QRect(plate.width() - end, 0, end, plate.height()));
}

} // namespace

Cutout Cutouts::of(const AtlasRegion& region) const {
    return {atlas_.image(), region.rect, region.size};
}

Cutout Cutouts::region(QStringView name) const {
    const AtlasRegion* found = atlas_.region(name);
    return found ? of(*found) : Cutout{};
}

Cutout Cutouts::frame(const QString& name, int index) const {
    if (const AtlasRegion* single = atlas_.region(name))
        return of(*single);
    const auto frames = atlas_.frames(QString(name + u'_'));
    // A negative index counts as 0 and a high one wraps: of 8 frames, index 10 shows the one at 2.
    return frames.empty() ? Cutout{} : of(frames[static_cast<std::size_t>(std::max(index, 0)) % frames.size()]);
}

Cutout Cutouts::tag(const QString& text) {
    if (const auto cached = tags_.constFind(text); cached != tags_.cend())
        return *cached;
    // The whole cache goes at once; texts still in use are simply lettered again.
    if (tags_.size() >= kMaxCachedTags)
        tags_.clear();
    return tags_[text] = letter(text);
}

Cutout Cutouts::letter(const QString& text) const {
    QFont font;
    font.setPixelSize(kTagFontPixels * kTagResolution);
    font.setWeight(QFont::DemiBold);
    const QFontMetrics metrics(font);
    // Measured in painted pixels, as the font is: a line is cut at 960, which shows as 480.
    const QString line = metrics.elidedText(text, Qt::ElideRight, kTagMaxTextPixels * kTagResolution);
    const QSize padding = QSize(1, 1) * kTagPaddingPixels * kTagResolution;

    QImage sheet = blankSheet(metrics.size(Qt::TextSingleLine, line) + padding);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    drawPlate(painter, atlas_.picture(u"greyPanel"), sheet.size());
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(sheet.rect(), Qt::AlignCenter | Qt::TextSingleLine, line);
    // Painting ends before the sheet is handed on, since copying a QImage that is still being
    // painted on duplicates its pixels.
    painter.end();
    return {sheet, sheet.rect(), QSizeF(sheet.size()) / kTagResolution};
}

Cutout Cutouts::ring() {
    if (ring_.sheet.isNull()) {
        constexpr int kPixels = 256;
        QImage sheet = blankSheet({kPixels, kPixels});
        QPainter painter(&sheet);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::white, 3));
        painter.setBrush(QColor(255, 255, 255, 40));
        // The inset leaves room for the pen, half of whose width falls outside the ellipse.
        painter.drawEllipse(sheet.rect().adjusted(3, 3, -3, -3));
        painter.end();
        // With a size of 1 by 1, a sprite's scale is itself the size at which the sheet appears.
        ring_ = {sheet, sheet.rect(), {1, 1}};
    }
    return ring_;
}

Cutout Cutouts::solid() {
    if (solid_.sheet.isNull()) {
        QImage sheet = blankSheet({1, 1});
        sheet.fill(Qt::white);
        solid_ = {sheet, sheet.rect(), {1, 1}};
    }
    return solid_;
}

} // namespace outland
