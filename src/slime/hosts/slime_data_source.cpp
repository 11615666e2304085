/*
 * Carries a slime's look between a live `SlimeCore`, a saved `SlimeData` and the plain records of
 * a `SlimeDataSource`. `Init` reads a live slime into the records, `Fill` replaces the sounds,
 * light and surface materials with those of a saved one, and `Apply` writes the records to a slime
 * and rebuilds it. Materials come from the records' `GetMaterial` at the time of applying. Assets
 * are unloaded only after the old handles have been replaced or dropped, so that order has to
 * stay.
 */
#include "slime/hosts/slime_data_source.h"

#include "core/util/text_codes.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/io/json.h"
#include "engine/reflect/list_or_nil.h"
#include "slime/hosts/look_transfer.h"
#include "slime/hosts/slime_core.h"
#include "slime/records/resource_folders.h"
#include "slime/records/slime_data.h"

namespace vantro {
namespace {

constexpr char soundBundle[] = "mainapp/mainapp_audios_base.vantro3d";
// A saved slime's light is this much brighter than a description's needs to be.
constexpr float savedLightShare = 0.67f;

// A saved sound gives only clip, pitch and volume here, so the bundle is the same for each one.
// Null gives an empty record.
slime_impl::AudioData FromSoundBundle(const AudioSourceData* sound) {
    if (!sound) return {};
    return {soundBundle, sound->clipName, sound->pitch, sound->volume};
}

// Goes through the saved form, so a live sound ends up with the same bundle and fields as one that
// `Fill` takes over.
slime_impl::AudioData Capture(const AudioSource* source) {
    if (!source) return {};
    const AudioSourceData sound(*source);
    return FromSoundBundle(&sound);
}

// Two types share a name: the inner `MaterialData` is the kind a saved slime holds, and the
// `slime_impl` record is made from it. Null is passed on to the inner one, which happens when
// `Init` finds no second material.
slime_impl::MaterialData Capture(const Material* material) {
    return slime_impl::MaterialData(MaterialData(material));
}

// Null gives a default record, so `Fill` replaces the old material even when the saved slime has
// none.
slime_impl::MaterialData Unbuilt(const MaterialData* saved) {
    return saved ? slime_impl::MaterialData(*saved) : slime_impl::MaterialData();
}

}  // namespace

// The strings are what scripts use, so renaming a member in C++ is harmless as long as its string
// stays. `FreeTextures` is not offered to scripts; they reach it through `Clear`.
void SlimeDataSource::Describe(Description<SlimeDataSource>& type) {
    type.Name("SlimeImpl.SlimeDataSource");
    type.Constructor<>();
    type.Field("ambientLightColor", &SlimeDataSource::ambientLightColor);
    type.Field("specialEffect", &SlimeDataSource::specialEffect);
    type.Field("overrideTextureHue", &SlimeDataSource::overrideTextureHue);
    type.Field("textureHue", &SlimeDataSource::textureHue);
    type.Field("textureOverrideColor", &SlimeDataSource::textureOverrideColor);
    type.Field("applyInitialForces", &SlimeDataSource::applyInitialForces);
    type.Field("refractionLevel", &SlimeDataSource::refractionLevel);
    type.Field("velocityDecay", &SlimeDataSource::velocityDecay);
    type.Field("stretchFactor", &SlimeDataSource::stretchFactor);
    type.Field("tightnessFactor", &SlimeDataSource::tightnessFactor);
    type.Field("physicsSpeed", &SlimeDataSource::physicsSpeed);
    type.Field("materialStickiness", &SlimeDataSource::materialStickiness);
    type.Field("relativeMovementConstraint", &SlimeDataSource::relativeMovementConstraint);
    type.Field("fingerPressStrength", &SlimeDataSource::fingerPressStrength);
    type.Field("isFixedDuringSwipe", &SlimeDataSource::isFixedDuringSwipe);
    type.Field("flipProtectionLevel", &SlimeDataSource::flipProtectionLevel);
    type.Field("fingerRadius", &SlimeDataSource::fingerRadius);
    type.Field("fingerStrength", &SlimeDataSource::fingerStrength);
    type.Field("isStickyBubble", &SlimeDataSource::isStickyBubble);
    type.Field("bubbleFrequency", &SlimeDataSource::bubbleFrequency);
    type.Field("audioStart", &SlimeDataSource::audioStart);
    type.Field("audioMove", &SlimeDataSource::audioMove);
    type.Field("audioStop", &SlimeDataSource::audioStop);
    type.Field("movementSoundDecayDuration", &SlimeDataSource::movementSoundDecayDuration);
    type.Field("isStartAudioPlaying", &SlimeDataSource::isStartAudioPlaying);
    type.Field("lightData", &SlimeDataSource::lightData);
    type.Field("hasLightData", &SlimeDataSource::hasLightData);
    type.Field("slimeMat1", &SlimeDataSource::slimeMat1);
    type.Field("slimeMat2", &SlimeDataSource::slimeMat2);
    type.Field("childObject", &SlimeDataSource::childObject);
    FieldOfListOrNil(type, "childMaterials", &SlimeDataSource::childMaterials);
    type.Field("childCount", &SlimeDataSource::childCount);
    type.Field("allowChild3dRotation", &SlimeDataSource::allowChild3dRotation);
    type.Field("allowChildStretch", &SlimeDataSource::allowChildStretch);
    type.Field("childScale", &SlimeDataSource::childScale);
    type.Field("childHeight", &SlimeDataSource::childHeight);
    type.Method("Init", &SlimeDataSource::Init);
    // Scripts have no `SlimeData`, so they give a saved slime as the text of its JSON record.
    type.Method("Fill", [](SlimeDataSource& self, std::string_view json) { self.Fill(FromJsonText<SlimeData>(json)); });
    type.Method("Apply", &SlimeDataSource::Apply);
    type.Method("ApplyAudio", &SlimeDataSource::ApplyAudio);
    type.Method("ApplyChildren", &SlimeDataSource::ApplyChildren);
    type.Method("AddChildMaterial", &SlimeDataSource::AddChildMaterial);
    type.Method("Clear", &SlimeDataSource::Clear);
    type.Method("ClearChildren", &SlimeDataSource::ClearChildren);
}

// The slime is const, but `SlimeMaterial` makes the renderer's first material its own, so a
// capture can still change what the renderer holds.
void SlimeDataSource::Init(const SlimeCore& slime) {
    CopyLook(slime, *this);
    audioStart = Capture(slime.audioSlimeStart);
    audioMove = Capture(slime.audioSlimeMove);
    audioStop = Capture(slime.audioSlimeStop);

    hasLightData = slime.PointLight != nullptr;
    // Without a point light `lightData` keeps its earlier value, and `hasLightData` tells the two
    // cases apart.
    if (hasLightData) lightData = {LightFields::Of(*slime.PointLight)};

    const MeshRenderer* renderer = slime.GetRenderer();
    slimeMat1 = Capture(slime.SlimeMaterial());
    LogError("this.slimeMat1----1");
    // The second material is read from the shared list as it is, unlike the first. A renderer with
    // fewer than two materials gives null, and so does a slime without a renderer.
    slimeMat2 =
        Capture(renderer && renderer->sharedMaterials.size() > 1 ? renderer->sharedMaterials[1].Get() : nullptr);

    // `ApplyChildren` appends this name to `meshPath`, so after cleaning it must be the name of a
    // resource. No mesh is stored as an empty string, which is read back as no mesh.
    childObject = slime.childObject ? CleanObjName(slime.childObject->Name()) : "";
    // Emptied first, so that capturing into a used description does not add to its old materials.
    childMaterials.clear();
    for (const Material* material : slime.childMaterials) childMaterials.push_back(Capture(material));
    CopyDecorationSettings(slime, *this);
}

// Each sound, the light and both materials are overwritten even where the saved slime has none.
// Values set in them beforehand are lost, so call this first and adjust afterwards.
void SlimeDataSource::Fill(const SlimeData& data) {
    audioStart = FromSoundBundle(data.audioStart.get());
    audioMove = FromSoundBundle(data.audioMove.get());
    audioStop = FromSoundBundle(data.audioStop.get());

    lightData = {data.lightData ? *data.lightData : LightFields()};
    // The light was assigned afresh just above, so a second `Fill` does not dim it twice. A saved
    // intensity of 2 becomes 1.34 each time.
    lightData.lightIntensity *= savedLightShare;

    LogError("this.slimeMat1----2");
    slimeMat1 = Unbuilt(data.slimeMat1.get());
    slimeMat2 = Unbuilt(data.slimeMat2.get());
}

// `Create` must follow all the other settings: it builds the body from the tunables, the colour
// table from the new material and the decorations from the new mesh and materials. Calling it
// earlier would build from the old look.
void SlimeDataSource::Apply(SlimeCore& slime) {
    ApplyLook(*this, slime);
    ApplyAudio(slime);
    // One record lights all three, though `Init` captures it from the point light alone.
    for (Light* light : {slime.PointLight, slime.DirectionalLight, slime.ChildLight}) lightData.Apply(light);

    // The old materials, and the textures that only they use, end with their last handle.
    if (MeshRenderer* renderer = slime.GetRenderer()) {
        // The whole list is replaced, so a slime that had two materials ends with one if
        // `slimeMat2` has no name.
        renderer->sharedMaterials = {slimeMat1.GetMaterial()};
        if (!slimeMat2.name.empty()) renderer->sharedMaterials.push_back(slimeMat2.GetMaterial());
    }
    ApplyChildren(slime);
    slime.Create();
    UnloadUnusedAssets();
}

// Can be called by itself to change the sounds without rebuilding the body.
void SlimeDataSource::ApplyAudio(SlimeCore& slime) const {
    audioMove.Apply(slime, slime.audioSlimeMove);
    audioStart.Apply(slime, slime.audioSlimeStart);
    audioStop.Apply(slime, slime.audioSlimeStop);
}

// Only sets what decorations are made from and starts no rebuild itself. In `Apply` the following
// `Create` makes the new ones.
void SlimeDataSource::ApplyChildren(SlimeCore& slime) {
    const std::string meshName = childObject.value_or("");
    slime.childObject = meshName.empty() ? nullptr : LoadResource<GameObject>(meshPath + meshName);
    // An unset or empty name means no decorations and passes silently. Only a name that loads
    // nothing is logged, and the slime then goes on with a null mesh.
    if (!meshName.empty() && !slime.childObject) LogWarning("没有找到Child Meshes：{}{}", meshPath, meshName);

    slime.childMaterials.clear();
    // Taken by reference, so that whatever `GetMaterial` keeps stays in the description's own
    // record and not in a copy.
    for (slime_impl::MaterialData& record : childMaterials) slime.childMaterials.push_back(record.GetMaterial());
    ApplyDecorationSettings(*this, slime);
    UnloadUnusedAssets();
}

void SlimeDataSource::FreeTextures() {
    slimeMat1.Clean();
    slimeMat2.Clean();
}

// The surface records outlive this but the decoration records do not, so applying the description
// again brings back the surface without decoration materials.
void SlimeDataSource::Clear() {
    FreeTextures();
    ClearChildren();
    UnloadUnusedAssets();
}

}  // namespace vantro
