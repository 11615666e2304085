/*
 * Gives a particle its random start values and moves it step by step. Spawn draws the life span
 * first, then the values of both emitter types and the look, turning end values into changes per
 * second. Advance applies those changes and lets the emitter type choose between Orbit and Fly. A
 * particle must be spawned before it is advanced, since its rates come from its own life span.
 */
#include "activities/particles/particle.h"

#include <algorithm>

#include "engine/base/random.h"

namespace vantro {
namespace {

constexpr float smallestSize = 0.1f;
// Nearer to its place of birth than this, the accelerations fade, for they have no direction there.
constexpr float nearestDistance = 0.01f;

Color VaryColor(const Color& color, const Color& variance, Random& random) {
    return {Vary(color.r, variance.r, random), Vary(color.g, variance.g, random), Vary(color.b, variance.b, random),
            Vary(color.a, variance.a, random)};
}

Vector2 Direction(float angle) {
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace

// The sign of the variance does not matter, as the factor runs from -1 to 1. A lifespan of 2 with
// a variance of 1.9 gives 0.1 to 3.9.
float Vary(float value, float variance, Random& random) {
    return value + variance * random.Range(-1.0f, 1.0f);
}

void PDParticle::Spawn(const Particle2DConfig& config, Vector2 birthPlace, Random& random) {
    currentTime = 0;
    totalTime = std::max(0.0f, Vary(config.lifespan, config.lifespanVariance, random));
    // What follows divides by totalTime, so a life of zero must stop here; the slot then keeps its
    // former motion and look.
    if (!IsAlive()) return;
    SpawnMotion(config, birthPlace, random);
    SpawnLook(config, random);
}

void PDParticle::SpawnMotion(const Particle2DConfig& config, Vector2 birthPlace, Random& random) {
    // Fly measures from this unvaried place, so a particle born off centre is pushed away from the
    // centre at once.
    start = birthPlace;
    position = {Vary(start.x, config.emitterXVariance, random), Vary(start.y, config.emitterYVariance, random)};
    velocity = Direction(Vary(config.emitAngle, config.emitAngleVariance, random));
    velocity *= Vary(config.speed, config.speedVariance, random);

    emitRadius = Vary(config.maxRadius, config.maxRadiusVariance, random);
    // From radius 100 to 0 in 2 seconds this is -50 a second.
    emitRadiusDelta = (Vary(config.minRadius, config.minRadiusVariance, random) - emitRadius) / totalTime;
    emitRotation = Vary(config.emitAngle, config.emitAngleVariance, random);
    emitRotationDelta = Vary(config.rotatePerSecond, config.rotatePerSecondVariance, random);

    radialAcceleration = Vary(config.radialAcceleration, config.radialAccelerationVariance, random);
    tangentialAcceleration = Vary(config.tangentialAcceleration, config.tangentialAccelerationVariance, random);
}

void PDParticle::SpawnLook(const Particle2DConfig& config, Random& random) {
    const float startSize = std::max(Vary(config.startSize, config.startSizeVariance, random), smallestSize);
    const float endSize = std::max(Vary(config.endSize, config.endSizeVariance, random), smallestSize);
    const float pictureWidth = config.PictureSize().x;
    scale = config.texture ? startSize / pictureWidth : 1;
    scaleDelta = config.texture ? (endSize - startSize) / totalTime / pictureWidth : 0;

    color = VaryColor(config.startColor, config.startColorVariance, random);
    colorDelta = (VaryColor(config.endColor, config.endColorVariance, random) - color) * (1 / totalTime);

    rotation = Vary(config.startRotation, config.startRotationVariance, random);
    const float endRotation = Vary(config.endRotation, config.endRotationVariance, random);
    rotationDelta = config.enableEndRotation ? (endRotation - rotation) / totalTime : 0;
}

void PDParticle::Advance(const Particle2DConfig& config, Vector2 emitter, float seconds) {
    // With 0.1 seconds left, a step of 0.5 counts as 0.1, so size and colour do not run past their
    // end values.
    seconds = std::min(seconds, totalTime - currentTime);
    currentTime += seconds;
    if (config.emitterType == EmitterType::RADIAL) {
        Orbit(emitter, seconds);
    } else {
        Fly({config.gravityX, config.gravityY}, seconds);
    }
    scale += scaleDelta * seconds;
    rotation += rotationDelta * seconds;
    color = color + colorDelta * seconds;
}

void PDParticle::Orbit(Vector2 emitter, float seconds) {
    emitRotation += emitRotationDelta * seconds;
    emitRadius += emitRadiusDelta * seconds;
    // Because of the minus, angle 0 with radius 100 lies 100 to the left of the emitter.
    position = emitter - Direction(emitRotation) * emitRadius;
}

void PDParticle::Fly(Vector2 gravity, float seconds) {
    // At the place of birth itself the difference is zero, so both directions are zero, and the
    // lower limit prevents 0 / 0.
    const Vector2 outward = (position - start) / std::max(glm::distance(position, start), nearestDistance);
    const Vector2 around(-outward.y, outward.x);
    velocity += (gravity + outward * radialAcceleration + around * tangentialAcceleration) * seconds;
    position += velocity * seconds;
}

}  // namespace vantro
