/*
 * Turns a folder of SVG sheets into one texture and the list of its regions. Each child of a
 * sheet, apart from its defs, is a drawing that yields one or more named sprites. They are packed
 * only once all sheets are done, since the packer sorts them by height. A sheet's parts must be
 * merged before its drawings are rendered, because rendering looks them up by id.
 */
#include "bake/Bake.h"
#include "bake/atlas/Drawing.h"
#include "bake/atlas/Packer.h"

namespace outland::bake {
namespace {

constexpr QSizeF kMiniSize(32, 32);
constexpr QSizeF kMenuIconSize(56, 56);
constexpr double kSmallFormDensity = 3; // These are never zoomed with the map.

QSizeF sizeFrom(const QString& text) {
    return {text.section(' ', 0, 0).toDouble(), text.section(' ', 1, 1).toDouble()};
}

Parts partsOf(const Element& sheet) {
    Parts parts;
    for (const Element& child : sheet.children) {
        if (child.tag != "defs")
            continue;
        for (const Element& part : child.children)
            parts[part.attribute("id")] = part;
    }
    return parts;
}

Look lookOf(const Element& drawing) {
    return {.size = sizeFrom(drawing.attribute("data-size")),
            .density = drawing.attribute("data-density", "4").toDouble(),
            .outline = drawing.attribute("data-outline").toDouble()};
}

/// The same look, scaled to fit a square.
Look fitted(Look look, QSizeF square) {
    // The longer side decides, so nothing is cut off: a drawing of 96 by 64 fitted to 32 gets a
    // zoom of 1/3, and sits in the middle of a view of 96 by 96.
    look.zoom = square.width() / std::max(look.size.width(), look.size.height());
    look.size = square;
    look.density = kSmallFormDensity;
    look.hasRim = false;
    return look;
}

/// Turns the drawings of SVG sheets into sprites.
class Studio {
public:
    explicit Studio(Parts shared) : shared_(std::move(shared)) {}

    void addSheet(const Element& sheet, bool ofUnits) {
        // Starts again from the shared parts, so that no sheet sees another's. A part of the sheet
        // replaces a shared one with the same id.
        parts_ = shared_;
        parts_.insert(partsOf(sheet));
        for (const Element& child : sheet.children) {
            if (child.tag == "defs")
                continue;
            Element drawing{"g", sheet.attributes, child.children};
            // A drawing's own settings win over those of its sheet, which serve as defaults.
            drawing.attributes.insert(child.attributes);
            if (ofUnits)
                addUnit(drawing);
            else
                addFrames(drawing.attribute("id"), drawing, lookOf(drawing));
        }
    }

    const std::vector<Sprite>& sprites() const { return sprites_; }

private:
    void add(const QString& name, const Element& drawing, const Look& look) {
        sprites_.push_back({name, render(drawing, parts_, look), look.size});
    }

    void addFrames(const QString& name, const Element& drawing, Look look) {
        const int frames = drawing.attribute("data-frames").toInt();
        // Without a frame count there is one sprite under the bare name, and the loop below does
        // not run; with 3 the names end in _00, _01 and _02.
        if (frames == 0)
            add(name, drawing, look);
        for (; look.frame < frames; ++look.frame)
            add(QString("%1_%2").arg(name).arg(look.frame, 2, 10, QChar('0')), drawing, look);
    }

    void addUnit(const Element& drawing) {
        const QString name = drawing.attribute("id");
        Look look = lookOf(drawing);
        look.hasRim = true;
        addFrames(name, drawing, look);
        add(name + "Mini_00", drawing, fitted(look, kMiniSize));
        if (drawing.attributes.contains("data-icon"))
            add(drawing.attribute("data-icon"), drawing, fitted(look, kMenuIconSize));

        const QString nightName = drawing.attribute("data-night", name + "Night");
        look.isNight = true;
        // Comes before the night size is set, so both small forms are scaled by the day size.
        add(nightName + "Mini_00", drawing, fitted(look, kMiniSize));
        look.size = sizeFrom(drawing.attribute("data-night-size", drawing.attribute("data-size")));
        addFrames(nightName, drawing, look);
    }

    const Parts shared_;
    Parts parts_;
    std::vector<Sprite> sprites_;
};

} // namespace

void run(const QDir& sources, const Output& output) {
    Studio studio(partsOf(Element::read(sources.filePath("parts.svg"))));
    for (const QString folder : {".", "units"}) {
        // Sorting by name keeps the order of the sprites, and with it the atlas, the same from run
        // to run.
        for (const QFileInfo& file : QDir(sources.filePath(folder)).entryInfoList({"*.svg"}, QDir::Files, QDir::Name))
            studio.addSheet(Element::read(file.filePath()), folder == "units");
    }
    const PackedAtlas atlas = pack(studio.sprites());
    output.save("AtlasQuellcrestTexture.png", atlas.picture);
    output.write("AtlasQuellcrestXML.xml", atlas.description);
}

} // namespace outland::bake
