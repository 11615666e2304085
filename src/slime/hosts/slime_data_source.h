// A slime's look and feel as plain values, for scripts to fill and hand to `SlimeCore`. Its fields are named as a saved
// slime's are, so one JSON record reads as both; `SlimeTunables` explains the numbers. It owns the materials and
// textures that its records build.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "slime/records/audio_data.h"
#include "slime/records/light_data.h"
#include "slime/records/material_data.h"

namespace vantro {

class SlimeCore;
struct SlimeData;

struct SlimeDataSource {
    static void Describe(Description<SlimeDataSource>& type);

    // Captures a live slime.
    void Init(const SlimeCore& slime);
    // Takes over what a saved slime holds in other types: its sounds, light and surface materials.
    void Fill(const SlimeData& data);

    // Rebuilds the slime. `SlimeCore::ApplyDataSource` also frees the look that it had.
    void Apply(SlimeCore& slime);
    void ApplyAudio(SlimeCore& slime) const;
    void ApplyChildren(SlimeCore& slime);

    void AddChildMaterial(const slime_impl::MaterialData& material) { childMaterials.push_back(material); }
    void ClearChildren() { childMaterials.clear(); }
    void Clear();
    // Of the surface materials. The records stay, so the description can be applied again.
    void FreeTextures();

    Color ambientLightColor;
    int specialEffect = 0;
    bool overrideTextureHue = false;
    float textureHue = 0;
    Color textureOverrideColor;
    bool applyInitialForces = false;
    float refractionLevel = 0;
    float velocityDecay = 0;
    float stretchFactor = 0;
    float tightnessFactor = 0;
    float physicsSpeed = 0;
    float materialStickiness = 0;
    float relativeMovementConstraint = 0;
    float fingerPressStrength = 0;
    bool isFixedDuringSwipe = true;
    int flipProtectionLevel = 0;
    float fingerRadius = 1;
    float fingerStrength = 1;
    bool isStickyBubble = false;
    float bubbleFrequency = 0;

    slime_impl::AudioData audioStart;
    slime_impl::AudioData audioMove;
    slime_impl::AudioData audioStop;
    float movementSoundDecayDuration = 0;  // 0 stands for the host's default.
    bool isStartAudioPlaying = false;

    slime_impl::LightData lightData;
    bool hasLightData = false;

    slime_impl::MaterialData slimeMat1;
    slime_impl::MaterialData slimeMat2;  // Counts only if it has a name.

    std::optional<std::string> childObject;  // The decorations' mesh.
    std::vector<slime_impl::MaterialData> childMaterials;
    int childCount = 0;
    bool allowChild3dRotation = false;
    bool allowChildStretch = false;
    float childScale = 0;  // 0 stands for 1.
    float childHeight = 0;
};

}  // namespace vantro
