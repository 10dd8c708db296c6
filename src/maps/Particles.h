#pragma once

#include "maps/ParticleSystem.h"

#include <QObject>

namespace outland {

class Camera;
class Clock;
class Wind;

/// The flames and the smoke over the burning cells. They follow the wind, and live on real time.
class Particles : public QObject {
    Q_OBJECT

public:
    Particles(Clock& clock, const BurningList& treesOnFire, const Wind& wind, const Camera& camera);

    const std::vector<Particle>& fire() const { return psFire_.particles(); }
    const std::vector<Particle>& smoke() const { return psSmoke_.particles(); }

    /// The moment for which particles are to be shown.
    double now() const;

    void start() { setEmitting(true); }

    /// Those in the air live out their time.
    void stop() { setEmitting(false); }

    void clear();
    void refill();

private:
    void setEmitting(bool isEmitting);
    void follow(const Wind& wind);

    Clock& clock_;
    const Camera& camera_;
    ParticleSystem psFire_;
    ParticleSystem psSmoke_;
};

} // namespace outland
