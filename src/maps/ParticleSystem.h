#pragma once

#include "platform/Random.h"

#include <QRectF>

#include <vector>

namespace outland {

class BurningList;

/// A flame or a puff of smoke. It flies straight, so its state at any moment follows from its birth.
struct Particle {
    QPointF origin;   ///< Map pixels.
    QPointF velocity; ///< Map pixels a second.
    double bornAt = 0;
    double lifeSeconds = 1;
    double variety = 0; ///< From 0 to 1, so that no two need look alike.

    QPointF positionAt(double now) const { return origin + velocity * (now - bornAt); }

    /// From 0 at birth to 1 at death.
    double ageAt(double now) const { return (now - bornAt) / lifeSeconds; }
};

/// Keeps particles rising from the burning cells, the more the larger the fire.
class ParticleSystem {
public:
    struct Config {
        std::size_t maxParticles;
        double particlesPerCell;
        double lifeSeconds;
        double angleVariance; ///< Radians to either side.
        double eddySpeed;     ///< In a random direction, so that particles spread in still air too.
        double speed;
        double speedVariance;
        double angle = 0;
    };

    /// Particles throw dice of their own: what is on screen must not change how a fire spreads.
    ParticleSystem(const Config& config, const BurningList& treesOnFire, std::uint64_t seed)
        : config_(config), treesOnFire_(treesOnFire), random_(seed) {}

    const std::vector<Particle>& particles() const { return particles_; }

    void setEmitting(bool isEmitting) { isEmitting_ = isEmitting; }
    void setAngle(double radians) { config_.angle = radians; }
    void setSpeed(double speed, double variance);

    /// One game frame. Where the fire is too large for all of it to get its share, what is in `view` comes first.
    void step(double now, const QRectF& view);

    void clear() { particles_.clear(); }

    /// Replaces the particles with a full set of all ages.
    void refill(double now, const QRectF& view);

private:
    double wanted() const;
    std::size_t capacity() const;
    QPointF getNextTreeOnFire();
    Particle spawn(double now, const QRectF& view);

    Config config_;
    const BurningList& treesOnFire_;
    Random random_;
    std::vector<Particle> particles_;
    double owed_ = 0; ///< The fraction of a particle that earlier frames left over.
    bool isEmitting_ = false;
};

} // namespace outland
