/*
 * Publishes the effect settings by name for reflection, and works out the picture size that
 * particles are scaled from. Some settings are read when the configuration is handed to the
 * emitter, some at each birth and some in every step, so changes to a running effect show at
 * different times.
 */
#include "activities/particles/particle_2d_config.h"

#include "engine/reflect/describe.h"

namespace vantro {
namespace {

// With neither sprite nor texture a particle keeps scale 1, so it is drawn as a 2 by 2 square.
constexpr Vector2 sizeWithoutPicture{2, 2};

}  // namespace

void Describe(Description<EmitterType>& type) {
    type.Name("EmitterType").Enumerators({{"GRAVITY", EmitterType::GRAVITY}, {"RADIAL", EmitterType::RADIAL}});
}

void Particle2DConfig::Describe(Description<Particle2DConfig>& type) {
    using Config = Particle2DConfig;
    type.Name("Particle2DConfig");
    type.Constructor<>();
    type.Field("sprite", &Config::sprite);
    // ParticlePlayer::PassSettings replaces this by the sprite's texture when there is a sprite,
    // and by the drawn material's when both are missing.
    type.Field("texture", &Config::texture);
    type.Field("emitterType", &Config::emitterType);
    // The emitter reads it when the configuration is handed over, and limits it to between 0 and
    // 16383.
    type.Field("maxParticles", &Config::maxParticles);
    type.Field("emitterXVariance", &Config::emitterXVariance);
    type.Field("emitterYVariance", &Config::emitterYVariance);
    type.Field("defaultDuration", &Config::defaultDuration);
    type.Field("isLooop", &Config::isLooop);
    type.Field("lifespan", &Config::lifespan);
    type.Field("lifespanVariance", &Config::lifespanVariance);
    type.Field("startSize", &Config::startSize);
    type.Field("startSizeVariance", &Config::startSizeVariance);
    type.Field("endSize", &Config::endSize);
    type.Field("endSizeVariance", &Config::endSizeVariance);
    // The direction of the throw for the gravity emitter and the starting angle for the radial
    // one, each drawn separately.
    type.Field("emitAngle", &Config::emitAngle);
    type.Field("emitAngleVariance", &Config::emitAngleVariance);
    type.Field("startRotation", &Config::startRotation);
    type.Field("startRotationVariance", &Config::startRotationVariance);
    type.Field("enableEndRotation", &Config::enableEndRotation);
    type.Field("endRotation", &Config::endRotation);
    type.Field("endRotationVariance", &Config::endRotationVariance);
    type.Field("speed", &Config::speed);
    type.Field("speedVariance", &Config::speedVariance);
    // Gravity is read in every step, so a change also bends particles in flight; the two
    // accelerations below are fixed at birth.
    type.Field("gravityX", &Config::gravityX);
    type.Field("gravityY", &Config::gravityY);
    type.Field("radialAcceleration", &Config::radialAcceleration);
    type.Field("radialAccelerationVariance", &Config::radialAccelerationVariance);
    type.Field("tangentialAcceleration", &Config::tangentialAcceleration);
    type.Field("tangentialAccelerationVariance", &Config::tangentialAccelerationVariance);
    type.Field("maxRadius", &Config::maxRadius);
    type.Field("maxRadiusVariance", &Config::maxRadiusVariance);
    type.Field("minRadius", &Config::minRadius);
    type.Field("minRadiusVariance", &Config::minRadiusVariance);
    type.Field("rotatePerSecond", &Config::rotatePerSecond);
    type.Field("rotatePerSecondVariance", &Config::rotatePerSecondVariance);
    type.Field("startColor", &Config::startColor);
    type.Field("startColorVariance", &Config::startColorVariance);
    type.Field("endColor", &Config::endColor);
    type.Field("endColorVariance", &Config::endColorVariance);
    type.Field("enableLifeColor", &Config::enableLifeColor);
    type.Field("lifeColors", &Config::lifeColors);
}

Vector2 Particle2DConfig::PictureSize() const {
    // The sprite goes first, as it may cover only part of the texture. With a sprite 32 wide on a
    // texture 256 wide, a start size of 64 means scale 2.
    if (sprite) return sprite->GetRect().Size();
    return texture ? Vector2(texture->Width(), texture->Height()) : sizeWithoutPicture;
}

}  // namespace vantro
