// One particle: how it is born from an effect's settings, and how it moves.
#pragma once

#include "activities/particles/particle_2d_config.h"

namespace vantro {

class Random;

// What is drawn.
struct ParticleVO {
    Vector2 position;
    float scale = 1;     // Of the picture.
    float rotation = 0;  // Radians.
    Color color = Color::white;
    float currentTime = 0;
    float totalTime = 1;

    bool IsAlive() const { return currentTime < totalTime; }
};

// With what drives it. Every "delta" is a change per second.
struct PDParticle : ParticleVO {
    Color colorDelta;
    float scaleDelta = 0;
    float rotationDelta = 0;

    // For the gravity emitter.
    Vector2 start;
    Vector2 velocity;
    float radialAcceleration = 0;
    float tangentialAcceleration = 0;

    // For the radial emitter.
    float emitRadius = 0;
    float emitRadiusDelta = 0;
    float emitRotation = 0;
    float emitRotationDelta = 0;

    // It may draw a life of no length, and is then dead at once.
    void Spawn(const Particle2DConfig& config, Vector2 birthPlace, Random& random);
    // No further than its death. A radial particle follows `emitter`.
    void Advance(const Particle2DConfig& config, Vector2 emitter, float seconds);

private:
    void SpawnMotion(const Particle2DConfig& config, Vector2 birthPlace, Random& random);
    void SpawnLook(const Particle2DConfig& config, Random& random);
    void Orbit(Vector2 emitter, float seconds);
    void Fly(Vector2 gravity, float seconds);
};

// `value`, give or take up to `variance`.
float Vary(float value, float variance, Random& random);

}  // namespace vantro
