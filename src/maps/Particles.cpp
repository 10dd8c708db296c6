/*
 * Drives two particle systems, flames and smoke, from the same burning cells. Each clock frame
 * steps both with the current time and the camera's viewport, and each wind update gives them new
 * settings and fills them afresh.
 */
#include "maps/Particles.h"

#include "core/Geometry.h"
#include "maps/Camera.h"
#include "maps/Wind.h"
#include "platform/Clock.h"

namespace outland {
namespace {

// At two particles a cell, 900 burning cells reach the maximum.
constexpr ParticleSystem::Config kFireConfig{.maxParticles = 1800,
                                             .particlesPerCell = 2,
                                             .lifeSeconds = 0.8,
                                             .angleVariance = 0.5,
                                             .eddySpeed = 2,
                                             .speed = 13,
                                             .speedVariance = 6};

// The maximum is reached at 600 burning cells. Speed and variance hold only until the first wind
// update.
constexpr ParticleSystem::Config kSmokeConfig{.maxParticles = 300,
                                              .particlesPerCell = 0.5,
                                              .lifeSeconds = 5,
                                              .angleVariance = 0.18,
                                              .eddySpeed = 2.5,
                                              .speed = 10,
                                              .speedVariance = 5};

} // namespace

// The seeds differ so that flames and smoke do not draw the same rolls.
Particles::Particles(Clock& clock, const BurningList& treesOnFire, const Wind& wind, const Camera& camera)
    : clock_(clock), camera_(camera), psFire_(kFireConfig, treesOnFire, 1), psSmoke_(kSmokeConfig, treesOnFire, 2) {
    connect(&wind, &Wind::windUpdated, this, [this, &wind] { follow(wind); });
    connect(&clock, &Clock::frame, this, [this] {
        psFire_.step(now(), camera_.viewport());
        psSmoke_.step(now(), camera_.viewport());
    });
}

// Births and ages must be measured on this same clock, since a particle's position follows from
// the time since its birth.
double Particles::now() const {
    return clock_.realTime().now();
}

void Particles::clear() {
    psFire_.clear();
    psSmoke_.clear();
}

void Particles::refill() {
    psFire_.refill(now(), camera_.viewport());
    psSmoke_.refill(now(), camera_.viewport());
}

void Particles::setEmitting(bool isEmitting) {
    psFire_.setEmitting(isEmitting);
    psSmoke_.setEmitting(isEmitting);
}

void Particles::follow(const Wind& wind) {
    // Smoke drifts at the wind's speed, give or take half: 10 gives 5 to 15. Flames keep their own
    // speed and only turn.
    psSmoke_.setSpeed(wind.windSpeed(), wind.windSpeed() / 2);
    psSmoke_.setAngle(toRadians(wind.windDirection()));
    psFire_.setAngle(toRadians(wind.windDirection()));
    // A particle keeps the velocity it was born with, so those of the old wind must be replaced.
    refill();
}

} // namespace outland
