// Turns the pixel art of assets/terrain/ into cell pictures. assets/README.md describes the notation.

#include "bake/Bake.h"
#include "bake/Script.h"

#include <QHash>
#include <QPainter>
#include <QRegularExpression>

#include <span>

namespace outland::bake {
namespace {

// Both the side of a picture and the number of lines in a block of shapes.
constexpr int kCellPixels = 8;

using Shape = QStringList; ///< Rows of palette indexes, '.' for none.
using Palette = QList<QColor>;

/// The shapes and palettes defined so far, and the pictures made of them.
class PixelArt {
public:
    explicit PixelArt(const Output& output) : output_(output) {}

    void read(std::span<const Line> lines) {
        while (!lines.empty()) {
            const Line& line = lines.front();
            lines = lines.subspan(1);
            if (line.words.size() == 2 && line.words[0] == "shapes" && lines.size() >= kCellPixels) {
                // The eight rows after the heading belong to it and are skipped together, so they
                // are never read as headings themselves.
                defineShapes(line.words[1], lines.first(kCellPixels));
                lines = lines.subspan(kCellPixels);
            } else if (line.words.size() > 2 && line.words[0] == "palette") {
                // Colours are appended, so a second line for the same name extends the palette. A
                // shape's digit 0 means the first colour after the name.
                for (const QString& word : line.words.mid(2))
                    palettes_[line.words[1]].append(line.colour(word));
            } else if (line.words.contains("=")) {
                draw(line);
            } else {
                line.reject("expected shapes, a palette or a picture");
            }
        }
    }

private:
    void defineShapes(const QString& name, std::span<const Line> rows) {
        // Variants stand side by side, so the first row's word count is the number of variants.
        // Later rows must have at least as many; a missing word counts as width 0 and is rejected.
        QList<Shape> variants(rows.front().words.size());
        for (const Line& row : rows) {
            for (int variant = 0; variant < variants.size(); ++variant) {
                if (row.words.value(variant).size() != kCellPixels)
                    row.reject("a shape is eight pixels wide");
                variants[variant].append(row.words[variant]);
            }
        }
        shapes_[name] = variants;
    }

    void draw(const Line& line) const {
        // Splits "wall1-3_top" into "wall", 1, 3 and "_top", which saves wall1_top, wall2_top and
        // wall3_top as variants 0, 1 and 2. Both ends are single digits.
        static const QRegularExpression range("(.*)(\\d)-(\\d)(.*)");
        const qsizetype equals = line.words.indexOf("=");
        const auto save = [&](const QString& key, int variant) {
            output_.save("terrain_" + key + ".png", stack(line, line.words.mid(equals + 1), variant));
        };
        for (const QString& key : line.words.first(equals)) {
            const QRegularExpressionMatch match = range.match(key);
            if (!match.hasMatch()) {
                save(key, 0);
                continue;
            }
            const int first = match.captured(2).toInt();
            for (int number = first; number <= match.captured(3).toInt(); ++number)
                save(match.captured(1) + QString::number(number) + match.captured(4), number - first);
        }
    }

    QImage stack(const Line& line, const QStringList& layers, int variant) const {
        QImage picture(kCellPixels, kCellPixels, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        // Later layers cover earlier ones.
        for (const QString& layer : layers) {
            const QList<Shape> shapes = shapes_.value(layer.section(':', 0, 0));
            if (shapes.isEmpty())
                line.reject("unknown shapes in " + layer);
            const QStringList palettes = layer.section(':', 1).split(',');
            // Shapes and palettes cycle separately: with three shapes and two palettes, variant 4
            // takes shape 1 and palette 0.
            paint(painter, shapes[variant % shapes.size()], palettes_.value(palettes[variant % palettes.size()]), line);
        }
        // The painter must let go of the picture before it is returned.
        painter.end();
        return picture;
    }

    static void paint(QPainter& painter, const Shape& shape, const Palette& palette, const Line& line) {
        for (int y = 0; y < kCellPixels; ++y) {
            for (int x = 0; x < kCellPixels; ++x) {
                // digitValue gives -1 for '.', which passes the size check and is left unpainted.
                // Single digits limit a palette to ten usable colours.
                const int index = shape[y][x].digitValue();
                if (index >= palette.size())
                    line.reject("a palette is unknown or has too few colours");
                if (index >= 0)
                    painter.fillRect(x, y, 1, 1, palette[index]);
            }
        }
    }

    const Output& output_;
    QHash<QString, QList<Shape>> shapes_;
    QHash<QString, Palette> palettes_;
};

} // namespace

void run(const QDir& sources, const Output& output) {
    // One PixelArt reads all files in name order, so a picture can use shapes and palettes from an
    // earlier file but not from a later one.
    PixelArt art(output);
    for (const QFileInfo& file : sources.entryInfoList({"*.pixels"}, QDir::Files, QDir::Name))
        art.read(readScript(file.filePath()));
}

} // namespace outland::bake
