/*
 * Reads and writes slime records as JSON text, and sets two properties of materials. Saving checks
 * the name and the record before it chooses a folder and writes; loading checks the name, then
 * parses whatever text is found. One instance at a time is the current one, and its
 * `FixedBumpScale` affects each normal strength set through here.
 */
#include "slime/records/slime_view_helper.h"

#include "core/util/local_files.h"
#include "core/util/storage_paths.h"
#include "engine/base/log.h"
#include "engine/base/profile.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/scene/singleton.h"
#include "slime/records/slime_names.h"

namespace vantro {

void SlimeViewHelper::Describe(Description<SlimeViewHelper>& type) {
    type.Name("SlimeViewHelper").Base<Component>().Native();
    type.Field("slimeName", &SlimeViewHelper::slimeName);
    type.Field("slimeTexName", &SlimeViewHelper::slimeTexName);
    type.Field("slimeNormal", &SlimeViewHelper::slimeNormal);
    type.Field("FixedBumpScale", &SlimeViewHelper::FixedBumpScale);
}

SlimeViewHelper& SlimeViewHelper::Instance() {
    return Singleton<SlimeViewHelper>::GetOrCreate();
}

void SlimeViewHelper::Awake() {
    // Replaces whichever helper was current before, so the setting of the newest one applies.
    Singleton<SlimeViewHelper>::Current() = this;
}

void SlimeViewHelper::SaveSlimeData(const std::string& slimeName, const SlimeData& record, bool saveToStreamingPath) {
    RequireSlimeName(slimeName);
    record.Check();  // What could not be loaded again must not replace what can.
    LogWarning("is saveToStreamingPath={}", saveToStreamingPath ? "True" : "False");
    // Outside the editor the request is ignored, and the record goes to the writable folder.
    const bool toPackage = saveToStreamingPath && Service<Profile>().IsEditor();
    // The text is complete before the file is opened, so a failure here leaves the earlier record
    // in place.
    const std::string text = ToJsonText(record, true);
    WriteTextFile(toPackage ? GetStreamingAssetsPath4SlimeJson(slimeName) : GetPersistentDataPath4SlimeJson(slimeName),
                  text);
    LogWarning("loadSlimeFromJson=={}", text);
}

std::optional<SlimeData> SlimeViewHelper::LoadSlimeData(const std::string& slimeName) {
    RequireSlimeName(slimeName);
    const std::string path = CheckFileName("glimvatraw/SlimeDatas/" + slimeName + ".json");
    if (Service<Profile>().IsEditor()) LogInfo("Load Slime Data:\n slimePath={}", path);
    const std::string text = ReadTextFromFile(path);
    // An empty file is treated like a missing one, not as a damaged record.
    if (text.empty()) return std::nullopt;
    return FromJsonText<SlimeData>(text);
}

void SlimeViewHelper::SetFloat_BumpScale(Material* material, float bumpScale) {
    // Asks for the current helper instead of calling `Instance`, which would create one. Without a
    // helper the given strength is used: 0.4 stays 0.4, but becomes 1 when `FixedBumpScale` is
    // set. A null material is ignored.
    const SlimeViewHelper* helper = Singleton<SlimeViewHelper>::Current();
    if (material) material->SetFloat("_BumpScale", helper && helper->FixedBumpScale ? 1 : bumpScale);
}

// Replaces the alpha of the main colour and keeps its red, green and blue.
void SlimeViewHelper::SetFloat_AlphaFactor(Material& material, float alphaFactor) {
    material.SetMainColor(material.MainColor().WithAlpha(alphaFactor));
}

void SlimeViewHelper::ShowLog(std::string_view message) {
    LogError("[Pellow] :msg={}", message);
}

}  // namespace vantro
