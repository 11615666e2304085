// What scripts and scene files see of both hosts.
#include <optional>

#include "engine/reflect/list_or_nil.h"
#include "slime/hosts/slime_host.h"

namespace vantro {
namespace {

using Triples = std::optional<std::vector<std::vector<float>>>;

// The triples are copies, so a script that changes one must assign the whole list back for it to
// count. An empty table is given as no list at all.
Triples GetDefaultHsvs(SlimeHost& host) {
    if (host.texture.table.entries.empty()) return std::nullopt;
    std::vector<std::vector<float>> triples;
    triples.reserve(host.texture.table.entries.size());
    for (const Hsv& entry : host.texture.table.entries) triples.push_back({entry.h, entry.s, entry.v});
    return triples;
}

// All entries are checked before the table is touched, so a triple of the wrong length raises an
// `Error` and leaves the old table whole. No list empties the table. The texture is not recoloured
// here.
void SetDefaultHsvs(SlimeHost& host, const Triples& triples) {
    std::vector<Hsv> entries;
    for (const std::vector<float>& triple : triples.value_or(Triples::value_type())) {
        if (triple.size() != 3) throw Error("Each entry of defaultHSVs must be a hue, a saturation and a value");
        // Only the hue wraps round, so 1.25 is stored as 0.25. Saturation and value are stored as
        // given.
        entries.push_back({Repeat(triple[0], 1), triple[1], triple[2]});
    }
    HueTable& table = host.texture.table;
    // The same number of entries keeps the table's width, and with it the rows; any other number
    // makes it a single row. With 12 entries at width 4, 12 new ones stay at width 4, while 10 set
    // it to 10. The sizes must be compared before the move below empties `entries`.
    if (entries.size() != table.entries.size()) table.width = entries.size();
    table.entries = std::move(entries);
}

void DescribeBody(Description<SlimeHost>& type) {
    type.Field("meshXPointCount", &SlimeHost::meshXPointCount);
    type.Field("meshYPointCount", &SlimeHost::meshYPointCount);
    type.Field("xSize", &SlimeHost::xSize);
    type.Field("ySize", &SlimeHost::ySize);
    // Every rebuild sets both from the grid's middle, so a stored value would not last.
    type.Field("xmid", &SlimeHost::xmid).Transient();
    type.Field("ymid", &SlimeHost::ymid).Transient();
    type.Field("velocityDecay", &SlimeHost::velocityDecay);
    type.Field("stretchFactor", &SlimeHost::stretchFactor);
    type.Field("tightnessFactor", &SlimeHost::tightnessFactor);
    type.Field("physicsSpeed", &SlimeHost::physicsSpeed);
    type.Field("applyInitialForces", &SlimeHost::applyInitialForces);
    type.Field("fingerRadius", &SlimeHost::fingerRadius);
    type.Field("fingerStrength", &SlimeHost::fingerStrength);
    type.Field("fingerPressStrength", &SlimeHost::fingerPressStrength);
    type.Field("relativeMovementConstraint", &SlimeHost::relativeMovementConstraint);
    type.Field("isFixedDuringSwipe", &SlimeHost::isFixedDuringSwipe);
    type.Field("materialStickiness", &SlimeHost::materialStickiness);
    type.Field("pokeEffect", &SlimeHost::pokeEffect);
    type.Field("flipProtectionLevel", &SlimeHost::flipProtectionLevel);
    type.Field("bubbleFrequency", &SlimeHost::bubbleFrequency);
    type.Field("isStickyBubble", &SlimeHost::isStickyBubble);
}

// Writing the override fields colours nothing by itself: they are read when the colour table is
// next built, whereas `ChangeSlimeColor` sets both and recolours at once. In the same way
// `isPlaying` alone leaves the renderer as it is, and the two graphics methods switch both.
void DescribeLook(Description<SlimeHost>& type) {
    type.Field("isPlaying", &SlimeHost::isPlaying);
    type.Field("refractionLevel", &SlimeHost::refractionLevel);
    type.Field("ambientLightColor", &SlimeHost::ambientLightColor);
    type.Field("specialEffect", &SlimeHost::specialEffect);
    type.Field("overrideTextureHue", &SlimeHost::overrideTextureHue);
    type.Field("textureOverrideColor", &SlimeHost::textureOverrideColor);
    type.Property("defaultHSVs", &GetDefaultHsvs, &SetDefaultHsvs);
    type.Method("EnableSlimeGraphics", &SlimeHost::EnableSlimeGraphics);
    type.Method("DisableSlimeGraphics", &SlimeHost::DisableSlimeGraphics);
    type.Method("ChangeSlimeColor", &SlimeHost::ChangeSlimeColor);
}

// `Awake` looks these up in the scene through `FindRig`, which is why they are transient and not
// part of the slime's own settings.
void DescribeRig(Description<SlimeHost>& type) {
    type.Field("MainCamera", &SlimeHost::MainCamera).Transient();
    type.Field("TxCamera", &SlimeHost::TxCamera).Transient();
    type.Field("PointLight", &SlimeHost::PointLight).Transient();
    type.Field("DirectionalLight", &SlimeHost::DirectionalLight).Transient();
    type.Field("ChildLight", &SlimeHost::ChildLight).Transient();
    type.Field("slimelight", &SlimeHost::slimelight).Transient();
}

// The sources are found by `Awake`, like the rig. The last two fields are settings and so are not
// transient.
void DescribeSounds(Description<SlimeHost>& type) {
    type.Field("audioSlimeMove", &SlimeHost::audioSlimeMove).Transient();
    type.Field("audioSlimeStart", &SlimeHost::audioSlimeStart).Transient();
    type.Field("audioSlimeStop", &SlimeHost::audioSlimeStop).Transient();
    type.Field("audioBubble", &SlimeHost::audioBubble).Transient();
    type.Field("audioBubblePop", &SlimeHost::audioBubblePop).Transient();
    type.Field("audioDrip", &SlimeHost::audioDrip).Transient();
    type.Field("audioPour", &SlimeHost::audioPour).Transient();
    type.Field("movementSoundDecayDuration", &SlimeHost::movementSoundDecayDuration);
    type.Field("isStartAudioPlaying", &SlimeHost::isStartAudioPlaying);
}

void DescribeDecorations(Description<SlimeHost>& type) {
    type.Field("childObject", &SlimeHost::childObject);
    FieldOfListOrNil(type, "childMaterials", &SlimeHost::childMaterials);
    type.Field("childCount", &SlimeHost::childCount);
    type.Field("childScale", &SlimeHost::childScale);
    type.Field("childHeight", &SlimeHost::childHeight);
    type.Field("allowChild3dRotation", &SlimeHost::allowChild3dRotation);
    type.Field("allowChildStretch", &SlimeHost::allowChildStretch);
    // Has a getter only, unlike `childCount`, which is a setting that scripts write.
    type.Property("ChildObjectCount", &SlimeHost::ChildObjectCount);
    // Hands the script a task, and the old decorations stay until that task is started or
    // advanced.
    type.Method("CreateChildObjects", &SlimeHost::CreateChildObjects);
}

}  // namespace

// Only `Component` is named as a base. The fields of the plain bases are registered as the host's
// own, so a new setting in one of them stays unknown to scripts until it is added to a group here.
void SlimeHost::Describe(Description<SlimeHost>& type) {
    type.Name("SlimeImpl.SlimeHost").Base<Component>();
    DescribeBody(type);
    DescribeLook(type);
    DescribeRig(type);
    DescribeSounds(type);
    DescribeDecorations(type);
}

}  // namespace vantro
