// One slime, saved: all that is needed to build its look and feel again. It is stored as a JSON record and as the
// object graph of a slime file, in both with the fields in this order. `SlimeTunables` explains the numbers.
//
// Any nested record may be absent, and one may be shared by several slimes. What concerns a host is defined beside the
// hosts, in record_transfer.cpp.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "slime/records/audio_data.h"
#include "slime/records/light_data.h"
#include "slime/records/material_data.h"
#include "slime/records/serializable.h"
#include "slime/simulation/tunables.h"

namespace vantro {

class SlimeCore;
class Slimer;

struct SlimeData {
    SlimeData() = default;
    // Shares the material records of the slime that was loaded last.
    explicit SlimeData(const Slimer& slime);
    // Without version or identity.
    explicit SlimeData(const SlimeCore& slime);

    static void Describe(Description<SlimeData>& type);

    // Makes a copy of this record the current one and rebuilds the slime from it. One that fails `Check` changes
    // nothing.
    void Apply(Slimer& slime) const;
    void ApplyAudio(Slimer& slime) const;
    // The decoration settings, to the host and into the current record.
    void ApplyChildren(Slimer& slime) const;
    static void ApplyChildren(Slimer& slime, const SlimeData& data);

    // Raises an `Error` for what no real slime has: a number that is not finite, a negative or absurd count.
    void Check() const;
    // Raises an `Error` for a painted texture that does not decode, or that is larger than any the toy paints.
    void CheckPaintedTextures() const;
    // Brings a record from an older slime file up to date. It keeps its version; migrating again changes nothing.
    void Migrate();

    Bytes version;
    std::optional<std::string> slimeUUID;
    SerializableColor ambientLightColor;
    SpecialEffect specialEffect = SpecialEffect::None;
    bool overrideTextureHue = false;
    float textureHue = 0;  // What `textureOverrideColor` was before 1.7.0.
    SerializableColor textureOverrideColor;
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
    FlipProtectionLevel flipProtectionLevel = FlipProtectionLevel::None;
    float fingerRadius = 1;
    float fingerStrength = 1;
    bool isStickyBubble = false;
    float bubbleFrequency = 0;

    std::shared_ptr<AudioSourceData> audioMove;
    std::shared_ptr<AudioSourceData> audioStart;
    std::shared_ptr<AudioSourceData> audioStop;
    float movementSoundDecayDuration = 0;  // 0 stands for the host's default.
    bool isStartAudioPlaying = false;

    std::shared_ptr<LightData> lightData;
    // What `lightData` was before 1.6.0.
    bool hasLightData = false;
    LightType lightType = LightType::Spot;
    float lightIntensity = 0;
    SerializableColor lightColor;
    SerializableVector3 lightLocalPos;
    SerializableQuaternion lightLocalRotation;

    std::shared_ptr<MaterialData> slimeMat1;
    std::shared_ptr<MaterialData> slimeMat2;  // Counts only if it has a name.

    std::string childObject;  // The decorations' mesh.
    std::vector<std::shared_ptr<MaterialData>> childMaterials;
    int childCount = 0;
    bool allowChild3dRotation = false;
    bool allowChildStretch = false;
    float childScale = 0;  // 0 stands for 1.
    float childHeight = 0;
};

}  // namespace vantro
