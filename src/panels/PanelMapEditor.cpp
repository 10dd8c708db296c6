/*
 * Moves the editor between its pages and keeps the selected tool in step with them. Page changes
 * go through `open`, which sets the tool, the particles and the page together. The brush settings
 * belong to the session's editor and are changed in place through `settings_`, while the map's
 * name and the state of a save are kept here. Saving runs over several steps: `save` raises the
 * flag and a notice, a delayed call hands the name to `MapFiles`, and a signal from there lowers
 * the flag.
 */
#include "panels/PanelMapEditor.h"

#include "connections/GameSession.h"
#include "core/Geometry.h"
#include "core/Notices.h"
#include "platform/Clock.h"

namespace outland {
namespace {

using enum TerrainType;

// By type code.
constexpr std::array<const char*, kTerrainTypeCount> kTypeNames{
    "Tree", "Bush", "Grass",         "Marsh",      "Building", "Gravel",   "Lawn",
    "Road", "Sand", "Shallow Water", "Deep Water", "Cliff",    "Chaparral"};

// The order is that of the menu: the index that QML passes to `pickTerrain` is a position in this
// list, not a type code. Types left out cannot be painted, but they still need a name for the
// readout.
constexpr std::array kPaintable{TREE, BUSH,   CHAPARRAL, GRASS, WATER_SHALLOW, WATER_DEEP,
                                ROAD, GRAVEL, SAND,      MARSH, BUILDING};

constexpr int kBuiltBrushSize = 2;

QString nameOf(TerrainType type) {
    return kTypeNames.at(static_cast<std::size_t>(type));
}

// The panel, the save bar and the empty page select no tool, so touches on the map do not paint
// while they are open.
TerrainEditor::Tool toolOf(PanelMapEditor::Page page) {
    switch (page) {
    case PanelMapEditor::BrushBar:
        return TerrainEditor::Tool::Brush;
    case PanelMapEditor::FillBar:
        return TerrainEditor::Tool::Fill;
    case PanelMapEditor::ElevationBar:
        return TerrainEditor::Tool::Elevation;
    default:
        return TerrainEditor::Tool::None;
    }
}

} // namespace

PanelMapEditor::PanelMapEditor(GameSession& session)
    : session_(session), settings_(session.editor().settings), saving_(session.context().clock.tweenClock()) {
    const MapInput* input = &session.map().input();
    connect(input, &MapInput::touchMoved, this, &PanelMapEditor::readCellAt);
    connect(input, &MapInput::touchedDown, this, [this] {
        if (page_ == BrushBar || page_ == ElevationBar)
            set(showsReadout_, true);
    });
    // A map must not be offered for saving under the name of the one before.
    connect(&session.mapLoader(), &MapLoader::loadStarted, this, [this] {
        isPublic_ = false;
        set(mapName_, QString());
    });
    connect(&session.mapLoader(), &MapLoader::editorRequested, this, &PanelMapEditor::show);

    // The end of the game also lowers the flag, or a save cut short by it would leave `canSave`
    // false.
    const auto endSaving = [this] { set(isSaving_, false); };
    connect(&session.mapFiles(), &MapFiles::exportPrepared, this, endSaving);
    connect(&session.lifecycle(), &GameLifecycle::gameEnding, this, endSaving);
}

// The name and the public flag are assigned without a signal, because `open` emits `changed`
// further down. With no header the fields keep what they held.
void PanelMapEditor::show() {
    if (const std::optional<MapHeader>& header = session_.mapLoader().mapDatabaseObject()) {
        mapName_ = header->mapName;
        isPublic_ = header->state == "public";
    }
    session_.lifecycle().setEditing(true);
    showsReadout_ = false;
    open(Tools);
    emit opened();
}

void PanelMapEditor::hide() {
    session_.lifecycle().setEditing(false);
    showsReadout_ = false;
    open(Nothing);
}

void PanelMapEditor::open(Page page) {
    settings_.tool = toolOf(page);
    if (page == Tools)
        session_.map().particles().stop();
    else
        session_.map().particles().start();
    set(page_, page);
}

QStringList PanelMapEditor::terrainNames() {
    QStringList names;
    for (const TerrainType type : kPaintable)
        names << nameOf(type);
    return names;
}

// For a type that is not in the list `find` returns the end, so the index is then the length of
// the list, one past the last name.
int PanelMapEditor::terrainIndex() const {
    return static_cast<int>(std::ranges::find(kPaintable, settings_.type) - kPaintable.begin());
}

void PanelMapEditor::pickTerrain(int index) {
    // `at` throws for an index outside the list; a negative one becomes a huge `size_t` and throws
    // too.
    settings_.type = kPaintable.at(static_cast<std::size_t>(index));
    // Built types replace the player's brush size, and picking another type later does not bring
    // the old size back.
    if (TerrainEditor::isBuilt(settings_.type))
        settings_.brushSize = kBuiltBrushSize;
    emit changed();
}

bool PanelMapEditor::canSave() const {
    return !isSaving_ && !session_.room().isOfflineMode() && session_.room().isRegistered();
}

void PanelMapEditor::save() {
    if (!canSave() || mapName_.isEmpty())
        return;
    set(isSaving_, true);
    session_.context().notices.buildPanel("Preparing data to save..");
    // The delay leaves time for the notice to appear. The name is read when the call runs, not
    // when it is scheduled.
    saving_.after(MapLoader::kStatusSeconds, [this] { session_.mapFiles().saveMap(mapName_); });
}

void PanelMapEditor::readCellAt(QPointF mapPoint) {
    // As this screen shows it, own edits that the room has yet to bring back included.
    if (const TerrainCell* cell = session_.map().grid().terrainUnderPoint(mapPoint)) {
        const CellEdit shown = session_.map().sync().latestOf(*cell);
        readout_ = "Type: " + nameOf(shown.type) + "\nElevation: " + QString::number(roundToInt(shown.elevation));
        emit readoutChanged();
    }
}

} // namespace outland
