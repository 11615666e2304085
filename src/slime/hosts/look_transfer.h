// Carries a slime's plain settings between a host and a record. A saved slime and a look description name them as the
// host does, so these serve both, whatever types they keep colours and enumerations in.
#pragma once

#include "slime/hosts/slime_host.h"

namespace vantro {

template <class From, class To>
void CopyLook(const From& from, To& to) {
    to.ambientLightColor = from.ambientLightColor;
    to.specialEffect = static_cast<decltype(to.specialEffect)>(from.specialEffect);
    to.overrideTextureHue = from.overrideTextureHue;
    to.textureOverrideColor = from.textureOverrideColor;
    to.applyInitialForces = from.applyInitialForces;
    to.refractionLevel = from.refractionLevel;
    to.velocityDecay = from.velocityDecay;
    to.stretchFactor = from.stretchFactor;
    to.tightnessFactor = from.tightnessFactor;
    to.physicsSpeed = from.physicsSpeed;
    to.materialStickiness = from.materialStickiness;
    to.relativeMovementConstraint = from.relativeMovementConstraint;
    to.isFixedDuringSwipe = from.isFixedDuringSwipe;
    to.flipProtectionLevel = static_cast<decltype(to.flipProtectionLevel)>(from.flipProtectionLevel);
    to.fingerPressStrength = from.fingerPressStrength;
    to.fingerRadius = from.fingerRadius;
    to.fingerStrength = from.fingerStrength;
    to.isStickyBubble = from.isStickyBubble;
    to.bubbleFrequency = from.bubbleFrequency;
    to.movementSoundDecayDuration = from.movementSoundDecayDuration;
    to.isStartAudioPlaying = from.isStartAudioPlaying;
}

// All but the template and the materials.
template <class From, class To>
void CopyDecorationSettings(const From& from, To& to) {
    to.childCount = from.childCount;
    to.allowChild3dRotation = from.allowChild3dRotation;
    to.allowChildStretch = from.allowChildStretch;
    to.childScale = from.childScale;
    to.childHeight = from.childHeight;
}

// As above, onto a host. In two fields a record's 0 stands for the host's default.

template <class Record>
void ApplyLook(const Record& record, SlimeHost& host) {
    CopyLook(record, host);
    if (host.movementSoundDecayDuration == 0) {
        host.movementSoundDecayDuration = SlimeTunables().movementSoundDecayDuration;
    }
}

template <class Record>
void ApplyDecorationSettings(const Record& record, SlimeHost& host) {
    CopyDecorationSettings(record, host);
    if (host.childScale == 0) host.childScale = 1;
}

}  // namespace vantro
