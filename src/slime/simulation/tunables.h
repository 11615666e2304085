// The numbers that make one slime feel different from another. A host is these fields; a saved slime or a look
// description overwrites them, and any of them may change between two steps.
//
// Lengths are in the host's own space, where the sheet is usually 10 wide. Rates are per step, not per second.
#pragma once

#include "engine/base/color.h"
#include "engine/reflect/object.h"

namespace vantro {

enum class SpecialEffect { None = 0, LightRotate = 1 };
void Describe(Description<SpecialEffect>& type);

// What stops a dragged vertex from folding a triangle over. The levels are compared as numbers, so any number is one.
enum class FlipProtectionLevel {
    None = 0,
    Low = 50,    // The move is cut short before the fold.
    Med = 75,    // Cut short, and refused if it still folds.
    High = 100,  // Refused.
};
void Describe(Description<FlipProtectionLevel>& type);

struct SlimeTunables {
    // The body.
    float velocityDecay = 0.01f;      // Share of its velocity that a vertex loses.
    float stretchFactor = 0.49f;      // Stiffness: each end of a spring closes this share of the error.
    float tightnessFactor = 1;        // Springs rest at (2 - this) times their first length.
    float physicsSpeed = 1;           // Springs weaken with its fourth power, and dents heal with its square.
    bool applyInitialForces = false;  // A new body starts with a wobble.

    // Fingers.
    float fingerRadius = 1;
    float fingerStrength = 1;                 // Widens the core of a finger, in which it grips fully.
    float fingerPressStrength = 0.5f;         // Positive dents, negative lifts.
    float relativeMovementConstraint = 0.2f;  // Farthest from a neighbour that a drag goes, as a share of the sheet.
    bool isFixedDuringSwipe = true;           // What a finger holds ignores its springs.
    float materialStickiness = 0;             // How hard the surface follows a finger that lifts.
    float pokeEffect = 0;                     // How hard a deep dent recoils instead.
    FlipProtectionLevel flipProtectionLevel = FlipProtectionLevel::None;

    // Bubbles.
    float bubbleFrequency = 0;    // From 0, never, to 1, every step.
    bool isStickyBubble = false;  // A bubble stays until a finger pops it.

    // Looks.
    float refractionLevel = 0;  // Other than 0: the texture lies still below the surface and is bent by its slope.
    Color ambientLightColor;
    SpecialEffect specialEffect = SpecialEffect::None;
    bool overrideTextureHue = false;  // The texture is shown in `textureOverrideColor`.
    Color textureOverrideColor;

    // Sounds.
    float movementSoundDecayDuration = 0.8f;  // Share of its volume that the move sound keeps while it fades.
    bool isStartAudioPlaying = false;         // A finger that lands makes a sound.
};

}  // namespace vantro
