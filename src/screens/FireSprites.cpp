#include "screens/FireSprites.h"

#include "maps/Embers.h"
#include "maps/Particles.h"
#include "screens/Cutouts.h"

#include <numbers>

namespace outland {
namespace {

/// Particles follow the zoom only in part: from afar no fire is missed, and from close by no puff fills the screen.
constexpr double kFarResistance = 0.42;
constexpr double kNearResistance = 0.25;

/// What a fire particle is, by its variety: the first kind whose `upTo` lies above it.
struct FlameKind {
    double upTo;
    double bornPixels;
    double dyingPixels;
    double alpha;
    double haste; ///< On its speed.
    QRgb bornTint;
    QRgb dyingTint;
};

constexpr FlameKind kFlameKinds[] = {
    {0.07, 52, 64, 0.3, 0.3, 0xff6020, 0xff3810}, // The glow on the ground around.
    {0.2, 6, 3, 1.00, 4.0, 0xfff6d0, 0xffb040},   // Sparks.
    {1.00, 26, 12, 0.7, 1.0, 0xff7028, 0xff2808}, // Tongues of flame.
};

constexpr double kFlickerRadiansPerSecond = 24;

constexpr double kSmokeBornPixels = 24;
constexpr double kSmokeDyingPixels = 96;
constexpr double kSmokeAlpha = 0.24;
constexpr QRgb kSmokeBornTint = 0x8a776b;
constexpr QRgb kSmokeDyingTint = 0xe4e2e0;

QRgb mix(QRgb from, QRgb to, double share) {
    const auto channel = [&](int (*of)(QRgb)) { return static_cast<int>(std::lerp(of(from), of(to), share)); };
    return qRgb(channel(qRed), channel(qGreen), channel(qBlue));
}

/// Rises from 0 to 1 until `peak`, and sinks back to 0 by the age of 1.
double swell(double age, double peak) {
    return age < peak ? age / peak : (1 - age) / (1 - peak);
}

double ageOf(const Particle& particle, double now) {
    return std::clamp(particle.ageAt(now), 0.0, 1.0);
}

} // namespace

FireSprites::FireSprites(const Cutouts& cutouts, double zoom, Sprites& sprites)
    : cutouts_(cutouts), enlargement_(std::pow(zoom, zoom < 1 ? -kFarResistance : -kNearResistance)),
      sprites_(sprites) {}

void FireSprites::addFlames(const Particles& particles) {
    const Cutout glow = cutouts_.region(u"FireParticle");
    const double now = particles.now();
    for (const Particle& particle : particles.fire()) {
        const FlameKind& kind =
            *std::ranges::find_if(kFlameKinds, [&](const FlameKind& each) { return particle.variety < each.upTo; });
        const double age = ageOf(particle, now);
        const double flicker = 0.8 + 0.2 * std::sin(now * kFlickerRadiansPerSecond + particle.variety * 1000);
        const QPointF centre = particle.origin + (particle.positionAt(now) - particle.origin) * kind.haste;
        Sprite& flame = add(glow, centre, std::lerp(kind.bornPixels, kind.dyingPixels, age),
                            kind.alpha * swell(age, 0.25) * flicker);
        flame.tint = mix(kind.bornTint, kind.dyingTint, age);
        flame.glows = true;
    }
}

void FireSprites::addEmbers(const Embers& embers) {
    const Cutout glow = cutouts_.region(u"FireParticle");
    const Cutout coal = cutouts_.region(u"FireJumpParticle");
    for (const Ember& ember : embers.visible()) {
        Sprite& halo = add(glow, ember.position, 3 * coal.size.width(), ember.alpha / 2);
        halo.tint = kFlameKinds[0].bornTint;
        halo.glows = true;
        add(coal, ember.position, coal.size.width(), ember.alpha);
    }
}

void FireSprites::addSmoke(const Particles& particles) {
    const Cutout cloud = cutouts_.region(u"SmokeParticle");
    // Enlarged puffs overlap more.
    const double alpha = kSmokeAlpha / std::max(1.0, enlargement_);
    const double now = particles.now();
    for (const Particle& particle : particles.smoke()) {
        // It thickens only once it has left the flames, which players must be able to see.
        const double age = ageOf(particle, now);
        Sprite& puff = add(cloud, particle.positionAt(now),
                           std::lerp(kSmokeBornPixels, kSmokeDyingPixels, std::sqrt(age)), alpha * swell(age, 0.35));
        puff.tint = mix(kSmokeBornTint, kSmokeDyingTint, age);
        puff.rotation = 2 * std::numbers::pi * particle.variety + (particle.variety - 0.5) * age * 3;
    }
}

Sprite& FireSprites::add(const Cutout& cutout, QPointF centre, double diameter, double alpha) {
    const double scale = diameter * enlargement_ / cutout.size.width();
    return sprites_.emplace_back(Sprite{.cutout = cutout, .centre = centre, .scale = {scale, scale}, .alpha = alpha});
}

} // namespace outland
