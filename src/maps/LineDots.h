#pragma once

#include <QPointF>

#include <array>

namespace outland {

/// What the line tool has drawn on the map: a ring of dots for each of its colours.
struct LineDots {
    enum Colour { Yellow, Blue, Purple };

    struct Dot {
        QPointF position; ///< Of its centre, in map pixels.
        bool isShown = false;
    };

    using Ring = std::array<Dot, 500>;

    /// The atlas picture of each colour.
    static constexpr std::array kPictures{u"DrawYellow", u"DrawBlue", u"DrawPurple"};

    std::array<Ring, kPictures.size()> rings;
};

} // namespace outland
