#include "slime/creation/decoration_sets.h"

#include <cmath>
#include <optional>

#include "engine/base/log.h"
#include "slime/hosts/slimer.h"
#include "slime/records/slime_view_helper.h"

namespace vantro {
namespace {

// How far a slime that was sped up returns to its record's speed, with a base of the player's and without.
constexpr float settlingWithBase = 0.7f;
constexpr float settlingWithoutBase = 0.3f;

// A slime that was never dyed has no colour set, which would turn its decorations black.
Hsv ColorOf(const Slimer& slime) {
    const bool isUnset = !slime.overrideTextureHue && slime.textureOverrideColor == Color::clear;
    return isUnset ? Hsv{slime.texture.table.averageHue, 0.5f, 0.5f} : ToHsv(slime.textureOverrideColor);
}

Color Shifted(const Color& color, float hueTurn, const Hsv& slime) {
    const Hsv before = ToHsv(color);
    LogInfo(">>>>>>> child H before: {}, S: {}, V: {}", before.h, before.s, before.v);
    const Hsv after{std::fmod(before.h + hueTurn, 1.0f), Clamp01(before.s + 2 * slime.s - 1),
                    Clamp01(before.v + 2 * slime.v - 1)};
    LogInfo(">>>>>>> child H after : {}, S: {}, V: {}", after.h, after.s, after.v);
    return FromHsv(after).WithAlpha(color.a);
}

}  // namespace

void AdoptDecorationSet(Slimer& slime, const SlimeElementData& entry, int index) {
    if (index < 0 || index >= std::ssize(entry.decoData)) {
        throw Error("\"{}\" has no decoration set {}", entry.elementName, index);
    }
    const SlimeChildElement& set = entry.decoData[index];
    SlimeData& record = SlimeViewHelper::Instance().my_SlimeData;
    record.childMaterials = set.childData;
    record.childObject = set.childObject;
    record.allowChild3dRotation = set.childAllow3dRotation;
    record.allowChildStretch = set.childAllowStretch;
    record.childScale = set.childScale;
    record.childHeight = set.childHeight;
    record.childCount = set.childCount;
    SlimeData::ApplyChildren(slime, record);
    if (record.childCount < 1) return;

    const bool hasBase = slime.creation.allowCreateChildOverride;
    if (hasBase && entry.childOverrideSound) record.ApplyAudio(slime);
    const float settled =
        Lerp(slime.physicsSpeed, record.physicsSpeed, hasBase ? settlingWithBase : settlingWithoutBase);
    slime.physicsSpeed = std::min(slime.physicsSpeed, settled);
}

void TintDecorations(Slimer& slime) {
    std::vector<std::shared_ptr<MaterialData>>& saved = SlimeViewHelper::Instance().my_SlimeData.childMaterials;
    std::erase(saved, nullptr);  // As the host has, so that the two lists line up.

    const Hsv slimeColor = ColorOf(slime);
    std::optional<float> hueTurn;
    for (size_t i = 0; i < slime.childMaterials.size(); ++i) {
        Material* material = slime.childMaterials[i];
        if (!material) continue;
        if (!hueTurn) hueTurn = slimeColor.h - ToHsv(material->MainColor()).h;
        material->SetMainColor(Shifted(material->MainColor(), *hueTurn, slimeColor));
        if (i >= saved.size()) continue;
        saved[i] = std::make_shared<MaterialData>(*saved[i]);  // The original is the catalogue's.
        saved[i]->color = material->MainColor();
    }
}

}  // namespace vantro
