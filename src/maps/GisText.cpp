/*
 * Turns comma-separated points into a stored grid and a terrain grid back into such text. Reading
 * takes the column positions from the first line, then splits each further line afresh for every
 * field it needs, and fills the grid row by row while columns grow to the right. Numbers that are
 * missing or unreadable travel as NaN until they are bounded and made whole. Writing uses the
 * column names and the code pattern that the reader looks for.
 */
#include "maps/GisText.h"

#include "maps/MapLimits.h"
#include "maps/StoredFields.h"
#include "maps/TerrainGrid.h"
#include "platform/Random.h"

#include <QLocale>

#include <string_view>

namespace outland {
namespace {

using Text = std::string_view;

constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

/// Hands out the pieces of a text between one separator, the empty ones too.
class Pieces {
public:
    Pieces(Text text, char separator) : rest_(text), separator_(separator) {}

    std::optional<Text> next() {
        // No rest means that the last piece has been handed out, while an empty rest is still one
        // piece: "a," gives "a", then "", then none.
        if (!rest_)
            return std::nullopt;
        const Text text = *rest_;
        const std::size_t end = text.find(separator_);
        rest_ = end == Text::npos ? std::nullopt : std::optional(text.substr(end + 1));
        return text.substr(0, end);
    }

    // Uses up the pieces before the index, hence only for a temporary. An index past the end gives
    // none.
    std::optional<Text> at(std::size_t index) && {
        while (index > 0 && next())
            --index;
        return next();
    }

private:
    std::optional<Text> rest_;
    char separator_;
};

/// Where in a line each value stands. One that the first line does not name is read from the first column.
struct Columns {
    std::size_t elevation = 0;
    std::size_t y = 0;
    std::size_t code = 0;
};

Columns findColumns(Text firstLine) {
    Columns columns;
    Pieces names(firstLine, ',');
    for (std::size_t index = 0; const auto name = names.next(); ++index) {
        // Looks for the name anywhere in the field, so quotes or a trailing carriage return do no
        // harm.
        if (name->find("elevation") != Text::npos)
            columns.elevation = index;
        else if (name->find("POINT_Y") != Text::npos)
            columns.y = index;
        else if (name->find("VEGCODE") != Text::npos)
            columns.code = index;
    }
    return columns;
}

/// An empty field is 0; a missing one is not a number.
double numberIn(std::optional<Text> field) {
    if (!field)
        return kNotANumber;
    const QByteArrayView digits = QByteArrayView(*field).trimmed();
    bool isNumber = true;
    const double number = digits.isEmpty() ? 0 : digits.toDouble(&isNumber);
    return isNumber ? number : kNotANumber;
}

int wholeNumberIn(std::optional<Text> field) {
    // Bounded before the cast, because converting a double that an int cannot hold is undefined.
    // The cast drops any fraction.
    return static_cast<int>(boundedElevation(numberIn(field)));
}

/// The 4 of terrain_4_0. The first and last characters do not count, since they may be quotes.
TerrainType typeIn(Text code) {
    // Unquoted, terrain_4_0 is cut to errain_4_, whose piece 1 is still 4. A code shorter than two
    // characters has no piece 1 and goes on as NaN.
    const Text inner = code.size() < 2 ? Text() : code.substr(1, code.size() - 2);
    return terrainTypeOf(wholeNumberIn(Pieces(inner, '_').at(1)));
}

StoredCell newCell(TerrainType type, int elevation, Random& random) {
    const auto draw = [&random](const VariantRatio* ratio) { return ratio ? drawVariant(*ratio, random) : 0; };
    // Braces evaluate from left to right, so the foreground variant is drawn before the ground
    // variant, which fixes the order in which random numbers are used.
    return {type, static_cast<double>(elevation), draw(foregroundRatioOf(type)), draw(groundRatioOf(type))};
}

} // namespace

std::variant<StoredGrid, GisError> readGisText(QByteArrayView text, Random& random) {
    Pieces lines(Text(text.data(), text.size()), '\n');
    // The first piece always exists, even for an empty text, which then ends as NoCells.
    const Columns columns = findColumns(*lines.next());
    StoredGrid grid{.doNormalize = true};
    double previousY = kNotANumber;
    std::size_t rowCount = 0;
    // A line without a code still takes up its place in the row.
    for (std::size_t i = 0; const auto line = lines.next(); ++i) {
        const auto field = [&line](std::size_t index) { return Pieces(*line, ',').at(index); };
        const Text code = field(columns.code).value_or(Text());
        if (code.empty())
            continue;
        // NaN differs from everything, itself included, so the first line with a code always
        // begins row 1.
        if (const double y = numberIn(field(columns.y)); y != previousY) {
            previousY = y;
            ++rowCount;
            i = 0;
        }
        const std::size_t columnCount = std::max(grid.columns.size(), i + 1);
        // Checked before the grid grows, so an oversized text stops here without its memory being
        // taken.
        if (!isWithinMapLimits(static_cast<qint64>(columnCount), static_cast<qint64>(rowCount)))
            return GisError::TooLarge;
        grid.columns.resize(columnCount);
        // Columns may differ in length: after a row of three cells and a row of one, the first
        // column holds two and the others one. A column that missed rows is filled up to this one,
        // so that back() is the current row.
        grid.columns[i].resize(rowCount);
        grid.columns[i].back() = newCell(typeIn(code), wholeNumberIn(field(columns.elevation)), random);
    }
    if (grid.columns.empty())
        return GisError::NoCells;
    return grid;
}

QByteArray writeGisText(const TerrainGrid& grid) {
    QByteArray text = "POINT_X,POINT_Y,elevation,VEGCODE\n";
    for (int j = 0; j < grid.rowCount(); ++j) {
        for (int i = 0; i < grid.columnCount(); ++i) {
            if (const TerrainCell* cell = grid.cell(i, j)) {
                text.append(QByteArray::number(i)).append(',').append(QByteArray::number(j)).append(',');
                // The shortest digits that read back as the same double, without an exponent.
                text.append(QByteArray::number(cell->elevation, 'f', QLocale::FloatingPointShortest));
                text.append(",terrain_").append(QByteArray::number(static_cast<int>(cell->type))).append("_0\n");
            }
        }
    }
    return text;
}

} // namespace outland
