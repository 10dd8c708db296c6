#pragma once

#include <QCborMap>
#include <QPoint>
#include <QString>

#include <optional>
#include <vector>

namespace outland {

/// The cells along one edge of a stored section.
inline constexpr int kSectionSize = 128;

/// What is known of a stored map without loading its cells.
struct MapHeader {
    QString mapName; ///< The display name.
    QString mapID;   ///< The display name again; it ties the sections to their header.
    int width = 0;   ///< Cells.
    int height = 0;
    QString state;                 ///< "original", "public" or "private".
    std::optional<int> mapVersion; ///< A map without one stores ratio slots in place of picture variants.
    QString playerName;            ///< The author.
    double rating = 0;
    double votes = 0;
    QByteArray thumbnail; ///< A JPEG; empty when the map has none that can be read.
    QByteArray ba;        ///< The payload of the whole grid, in the oldest maps only. They have no sections.

    bool operator==(const MapHeader&) const = default;

    int maxGridX() const { return sectionsAlong(width); }
    int maxGridY() const { return sectionsAlong(height); }
    qint64 totalArea() const { return qint64{width} * height; }

    /// The column and row of every section, row by row. The size must be within the limits.
    std::vector<QPoint> sections() const;

    /// As the table "maps" holds it. Whatever is missing or of the wrong type keeps its default.
    static MapHeader fromDocument(const QCborMap& document);
    QCborMap toDocument() const;

    /// As the device cache holds it.
    static MapHeader fromStore(const QCborMap& store);
    QCborMap toStore() const;

private:
    static int sectionsAlong(int cells) { return cells > 0 ? (cells - 1) / kSectionSize + 1 : 0; }
    QCborMap properties() const;
};

} // namespace outland
