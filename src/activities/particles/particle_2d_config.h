// All settings of a particle effect. Angles are radians, times seconds, and lengths the emitter's own units. Each
// particle draws its values anew, from the setting plus or minus its variance.
#pragma once

#include <memory>

#include "engine/graphics/color_gradient.h"
#include "engine/graphics/sprite.h"

namespace vantro {

enum class EmitterType {
    GRAVITY,  // Particles are thrown, and pushed by forces.
    RADIAL,   // Particles circle the emitter on a changing radius.
};
void Describe(Description<EmitterType>& type);

struct Particle2DConfig {
    static void Describe(Description<Particle2DConfig>& type);

    Ref<Sprite> sprite;  // A part of `texture`, which must then be the sprite's.
    Ref<Texture> texture;
    EmitterType emitterType = EmitterType::GRAVITY;
    int maxParticles = 500;
    float emitterXVariance = 0;
    float emitterYVariance = 0;
    float defaultDuration = 1;  // How long it emits, unless it loops.
    bool isLooop = true;

    float lifespan = 2;
    float lifespanVariance = 1.9f;
    float startSize = 70;
    float startSizeVariance = 49.53f;
    float endSize = 10;
    float endSizeVariance = 5;
    float emitAngle = -4.7123f;
    float emitAngleVariance = -0.0349f;
    float startRotation = 0;
    float startRotationVariance = 0;
    bool enableEndRotation = true;
    float endRotation = 0;
    float endRotationVariance = 0;

    // The gravity emitter's. The two accelerations are away from the place of birth, and around it.
    float speed = 100;
    float speedVariance = 30;
    float gravityX = 0;
    float gravityY = 0;
    float radialAcceleration = 0;
    float radialAccelerationVariance = 0;
    float tangentialAcceleration = 0;
    float tangentialAccelerationVariance = 0;

    // The radial emitter's. A particle is born at the "max" radius and dies at the "min", whichever is the larger.
    float maxRadius = 100;
    float maxRadiusVariance = 0;
    float minRadius = 0;
    float minRadiusVariance = 0;
    float rotatePerSecond = 0;
    float rotatePerSecondVariance = 0;

    Color startColor{1, 0.3593508f, 0, 0.61960787f};
    Color startColorVariance;
    Color endColor{1, 0.3593508f, 0, 1};
    Color endColorVariance;
    bool enableLifeColor = false;
    std::shared_ptr<ColorGradient> lifeColors;  // Multiplies the colour, by the share of the life that is over.

    // The particle's picture, in pixels.
    Vector2 PictureSize() const;
};

}  // namespace vantro
