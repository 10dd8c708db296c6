/*
 * Keeps a set of particles whose size follows the number of burning cells, up to a maximum. Each
 * frame, step removes the dead and pays out births at the rate that sustains the set, while refill
 * builds a whole set at once. Both get their particles from spawn, which needs at least one
 * burning cell.
 */
#include "maps/ParticleSystem.h"

#include "core/Geometry.h"
#include "maps/BurningList.h"
#include "maps/TerrainCell.h"
#include "platform/Clock.h"

namespace outland {
namespace {

constexpr double kLifeVariance = 0.3;
constexpr double kMaxTriesForView = 16;

} // namespace

void ParticleSystem::setSpeed(double speed, double variance) {
    config_.speed = speed;
    config_.speedVariance = variance;
}

void ParticleSystem::step(double now, const QRectF& view) {
    // Comes before the test for emission, so that particles still die off once it has stopped.
    std::erase_if(particles_, [now](const Particle& particle) { return particle.ageAt(now) >= 1; });
    if (!isEmitting_ || treesOnFire_.isEmpty())
        return;
    // A set of 100 that lives 5 seconds needs 20 births a second.
    owed_ += static_cast<double>(capacity()) * Clock::kFrameSeconds / config_.lifeSeconds;
    for (; owed_ >= 1; --owed_) {
        // A birth that finds no room is still paid off, or the debt would pile up and burst out
        // later.
        if (particles_.size() < config_.maxParticles)
            particles_.push_back(spawn(now, view));
    }
}

void ParticleSystem::refill(double now, const QRectF& view) {
    clear();
    // Without a fire the capacity is 0, so spawn is not reached.
    while (isEmitting_ && particles_.size() < capacity()) {
        Particle& particle = particles_.emplace_back(spawn(now, view));
        // Births are spread over the past lifetime, or the whole set would die at nearly the same
        // time.
        particle.bornAt -= random_.uniform() * particle.lifeSeconds;
    }
}

double ParticleSystem::wanted() const {
    return std::ceil(static_cast<double>(treesOnFire_.size()) * config_.particlesPerCell);
}

std::size_t ParticleSystem::capacity() const {
    return std::min(config_.maxParticles, static_cast<std::size_t>(wanted()));
}

QPointF ParticleSystem::getNextTreeOnFire() {
    const auto index = static_cast<std::size_t>(random_.uniform() * static_cast<double>(treesOnFire_.size()));
    const TerrainCell& cell = treesOnFire_[index];
    return QPointF(cell.i + random_.uniform(), cell.j + random_.uniform()) * kBlitSize;
}

Particle ParticleSystem::spawn(double now, const QRectF& view) {
    // As many tries as particles are lacking: the view then gets its natural share, and never more.
    const int tries = floorToInt(std::min(wanted() / static_cast<double>(config_.maxParticles), kMaxTriesForView));
    // A fire that wants 900 particles of 300 gets three tries, a small one just this first. The
    // last origin stands even if it is out of view.
    QPointF origin = getNextTreeOnFire();
    for (int tried = 1; tried < tries && !view.contains(origin); ++tried)
        origin = getNextTreeOnFire();

    const auto vary = [this](double value, double variance) { return value + random_.uniform(-variance, variance); };
    const double speed = vary(config_.speed, config_.speedVariance);
    const QPointF drift = polar(speed, vary(config_.angle, config_.angleVariance));
    const QPointF eddy = polar(config_.eddySpeed, vary(0, std::numbers::pi));
    // A configured life of 5 seconds comes out between 3.5 and 6.5.
    return {origin, drift + eddy, now, config_.lifeSeconds * vary(1, kLifeVariance), random_.uniform()};
}

} // namespace outland
