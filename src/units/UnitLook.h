#pragma once

#include <QPointF>
#include <QString>

#include <optional>
#include <vector>

// What the view needs to draw a unit. Lengths are map pixels, angles radians.

namespace outland {

/// Something from the atlas: the region `name` if there is one, or else a frame of the sequence `name` + "_".
struct AtlasPicture {
    QString name;
    int frame = 0;
    double framesPerSecond = 0; ///< Above 0 the sequence runs by itself, and `frame` does not count.
    double startSeconds = 0;    ///< By how much the animation lags behind its like.
};

/// A picture that lies on the ground, beneath all units.
struct Decal {
    AtlasPicture picture;
    QPointF position;
    double rotation = 0;
    QPointF scale{1, 1};
    double alpha = 1;
    bool reachesForward = false; ///< `position` is the middle of the picture's left edge, not its centre.
};

/// The marker at the end of a unit's path.
struct TargetPoint : Decal {
    bool isShown = false;
    QString pointName; ///< The look that was chosen. `picture` is empty if the unit has none for it.
};

/// A black copy of the icon that turns with it.
struct Shadow {
    static constexpr double kAlpha = 0.3;

    QPointF offset{3, 3};
    double scale = 1;
    int frame = 0; ///< Unless the icon is animated.
};

struct Pose {
    QPointF position;
    double rotation = 0;
};

/// From bottom to top a unit is its shadow, load, icon, star, collision arrow, passenger and tags.
struct UnitLook {
    /// From the unit's centre to the near edge of a tag, and to the centre of a passenger.
    static constexpr double kTagDistance = 35;
    static constexpr double kNameTagScale = 0.45;

    /// Where the centre of a supporter's star lies, and its scale.
    static constexpr QPointF kStarOffset{10, -15};
    static constexpr double kStarScale = 0.5;

    bool isVisible = false;
    AtlasPicture icon;   ///< The edge bubble shows the sequence `icon.name` + "Mini_".
    double rotation = 0; ///< Of icon and shadow.
    double scale = 1;
    double alpha = 1;
    Pose previous; ///< As of the frame before, to interpolate from.
    Shadow shadow;
    QString loadPicture;
    double load = 0; ///< 0 to 1, and the scale of `loadPicture`.
    bool hasStar = false;
    std::optional<double> collisionArrow; ///< The direction of the animated "unitIconCollision".
    QString nameTag;                      ///< Trails behind the heading; empty for none.
    QString countdownTag;                 ///< Leads ahead of the heading; empty for none.
    double sprayRadius = 0;               ///< Above 0 while the unit keeps a disc of ground wet.
    std::vector<Decal> dropPreviews;
    std::optional<Decal> pumpZone;
};

} // namespace outland
