/*
 * Describes a slime record to the reflection system, tests whether its contents are plausible, and
 * brings old ones up to date. The description also feeds the test, because the search for numbers
 * that are not finite walks the members listed there. A slime file being read goes through
 * `Check`, then `CheckPaintedTextures`, then `Migrate`. The first two leave the record alone and
 * throw on a fault; `Migrate` rewrites fields according to the version.
 */
#include "slime/records/slime_data.h"

#include <cmath>

#include "engine/base/log.h"

namespace vantro {
namespace {

// Far beyond any real slime, and still bearable if a hostile one asks for them. A host may make fewer decorations.
constexpr int highestChildCount = 10000;
// Absent entries in the list do not count towards this, nor do the two materials of the slime
// itself.
constexpr int mostDecorationMaterials = 1024;
// This is a budget for the whole slime, 16,777,216 pixels: one picture of 4096 by 4096 just
// passes, and so do four of 2048 by 2048.
constexpr double mostPaintedPixels = 4096 * 4096;

// The levels of slimes older than 2.1.0, whose own were set for other sounds.
constexpr float legacyMoveVolume = 0;
constexpr float legacyStartVolume = 0.188f;
constexpr float legacyStopVolume = 0.15f;

// Descends through list items and the stored members of nested records, building a dotted path for
// the message. The root has an empty name, so its own members appear plainly, as "childScale",
// while one inside the light reads "lightData." and its name. Items of a list go under the name of
// the list, without an index.
void RequireFinite(const Value& value, const std::string& name) {
    if (!std::isfinite(value.Number())) throw Error("The slime's {} is not a finite number", name);
    for (const Value& item : value.Items()) RequireFinite(item, name);
    if (!value.If<Record>()) return;
    for (const Member* member : value.InstanceType()->StoredMembers()) {
        RequireFinite(member->Get(value), name.empty() ? member->name : name + "." + member->name);
    }
}

}  // namespace

// Fields that newer records no longer need, such as `textureHue` and the loose light settings,
// must stay listed: `Migrate` builds their successors from them, and would find just the defaults
// if they were not read.
void SlimeData::Describe(Description<SlimeData>& type) {
    type.Name("SlimeData").Native();
    type.Field("version", &SlimeData::version);
    type.Field("slimeUUID", &SlimeData::slimeUUID);
    type.Field("ambientLightColor", &SlimeData::ambientLightColor);
    type.Field("specialEffect", &SlimeData::specialEffect);
    type.Field("overrideTextureHue", &SlimeData::overrideTextureHue);
    type.Field("textureHue", &SlimeData::textureHue);
    type.Field("textureOverrideColor", &SlimeData::textureOverrideColor);
    type.Field("applyInitialForces", &SlimeData::applyInitialForces);
    type.Field("refractionLevel", &SlimeData::refractionLevel);
    type.Field("velocityDecay", &SlimeData::velocityDecay);
    type.Field("stretchFactor", &SlimeData::stretchFactor);
    type.Field("tightnessFactor", &SlimeData::tightnessFactor);
    type.Field("physicsSpeed", &SlimeData::physicsSpeed);
    type.Field("materialStickiness", &SlimeData::materialStickiness);
    type.Field("relativeMovementConstraint", &SlimeData::relativeMovementConstraint);
    type.Field("fingerPressStrength", &SlimeData::fingerPressStrength);
    type.Field("isFixedDuringSwipe", &SlimeData::isFixedDuringSwipe);
    type.Field("flipProtectionLevel", &SlimeData::flipProtectionLevel);
    type.Field("fingerRadius", &SlimeData::fingerRadius);
    type.Field("fingerStrength", &SlimeData::fingerStrength);
    type.Field("isStickyBubble", &SlimeData::isStickyBubble);
    type.Field("bubbleFrequency", &SlimeData::bubbleFrequency);
    type.Field("audioMove", &SlimeData::audioMove);
    type.Field("audioStart", &SlimeData::audioStart);
    type.Field("audioStop", &SlimeData::audioStop);
    type.Field("movementSoundDecayDuration", &SlimeData::movementSoundDecayDuration);
    type.Field("isStartAudioPlaying", &SlimeData::isStartAudioPlaying);
    type.Field("lightData", &SlimeData::lightData);
    type.Field("hasLightData", &SlimeData::hasLightData);
    type.Field("lightType", &SlimeData::lightType);
    type.Field("lightIntensity", &SlimeData::lightIntensity);
    type.Field("lightColor", &SlimeData::lightColor);
    type.Field("lightLocalPos", &SlimeData::lightLocalPos);
    type.Field("lightLocalRotation", &SlimeData::lightLocalRotation);
    type.Field("slimeMat1", &SlimeData::slimeMat1);
    type.Field("slimeMat2", &SlimeData::slimeMat2);
    type.Field("childObject", &SlimeData::childObject);
    type.Field("childMaterials", &SlimeData::childMaterials);
    type.Field("childCount", &SlimeData::childCount);
    type.Field("allowChild3dRotation", &SlimeData::allowChild3dRotation);
    type.Field("allowChildStretch", &SlimeData::allowChildStretch);
    type.Field("childScale", &SlimeData::childScale);
    type.Field("childHeight", &SlimeData::childHeight);
}

// Runs from the cheapest test to the dearest, and the first fault ends it. A count of 0 or 10000
// passes; -1 or 10001 does not.
void SlimeData::Check() const {
    if (childCount < 0 || childCount > highestChildCount) throw Error("A slime cannot have {} decorations", childCount);

    // Copies the pointers, not the materials, so that absent entries can be dropped while the
    // record itself stays as it is.
    std::vector<std::shared_ptr<MaterialData>> materials = childMaterials;
    std::erase(materials, nullptr);
    if (std::ssize(materials) > mostDecorationMaterials) {
        throw Error("A slime cannot have {} decoration materials", materials.size());
    }

    // A small PNG can stand for a huge picture.
    materials.insert(materials.end(), {slimeMat1, slimeMat2});
    // Either of the slime's own materials may be null, and adds nothing then. A material that
    // stands in several places is counted once for each of them.
    double pixels = 0;
    for (const auto& material : materials) pixels += material ? material->PaintedPixelCount() : 0;
    if (pixels > mostPaintedPixels) throw Error("The slime's painted textures are too large");

    RequireFinite(Borrow(*this), "");
}

// Kept apart from `Check` because it looks into the pictures themselves. `DecodeSlimeFile` calls
// it second, when the total of pixels is already known to be bearable. Absent materials are
// skipped.
void SlimeData::CheckPaintedTextures() const {
    for (const MaterialData* material : {slimeMat1.get(), slimeMat2.get()}) {
        if (material) material->CheckPaintedTexture();
    }
    for (const std::shared_ptr<MaterialData>& material : childMaterials) {
        if (material) material->CheckPaintedTexture();
    }
}

// The steps run from the oldest change to the newest, and a record takes part in those that came
// after its version: one of 1.6.0 gets a new colour and volumes but keeps its light. A record
// without version bytes counts as 0.0.0 and goes through them all.
void SlimeData::Migrate() {
    const int64_t made = VerToNum(version);
    LogInfo("SlimeData version: {}", VerToStr(version));
    if (made < VerToNum(1, 4, 0)) LogError("Illegal version: {}", VerToStr(version));
    // Must come before the next step, which copies `lightType` into the new light record.
    if (made < VerToNum(1, 5, 0)) lightType = LightType::Point;
    if (made < VerToNum(1, 6, 0)) {
        lightData = std::make_shared<LightData>(
            LightFields{true, lightType, lightIntensity, lightColor, lightLocalPos, lightLocalRotation});
    }
    // The old format knew just a hue, so saturation and value are filled in with one half each.
    if (made < VerToNum(1, 7, 0)) textureOverrideColor = FromHsv({textureHue, 0.5f, 0.5f});
    if (made < VerToNum(2, 1, 0)) {
        // Writes through the shared pointer, so whoever else holds this audio record sees the new
        // volume too.
        if (audioMove) audioMove->volume = legacyMoveVolume;
        if (audioStart) audioStart->volume = legacyStartVolume;
        if (audioStop) audioStop->volume = legacyStopVolume;
    }
}

}  // namespace vantro
