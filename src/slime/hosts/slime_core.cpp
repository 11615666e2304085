/*
 * Runs the slime host that takes its look from data sources. Applying a source first lets go of
 * the last one's textures, then hands the host to the new source, which is remembered so that it
 * can be freed in turn. Audio clips and icon files are finished later, in callbacks and tasks,
 * which therefore hold their own copies and references. Failures while an icon is drawn or written
 * become a log line and a false result for the caller's callback.
 */
#include "slime/hosts/slime_core.h"

#include "core/loaders/asset_bundle_manager.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/base/profile.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "engine/io/json.h"
#include "engine/scene/singleton.h"
#include "slime/hosts/slime_data_source.h"
#include "slime/records/slime_data.h"

namespace vantro {
namespace {

constexpr int widestHueTable = 1024;
constexpr float cleanupSeconds = 1;

// Has no end of its own, and runs until the task is stopped.
Task CleanUpRegularly() {
    for (;;) {
        co_await WaitSeconds(cleanupSeconds);
        UnloadUnusedAssets();
    }
}

// False, with a line in the log, when `action` fails.
template <class Action>
bool Attempt(std::string_view what, Action action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        LogError("#SlimeCore::{}, error: {}", what, error.what());
        return false;
    }
}

// Parameters are taken by value because the task outlives the call: after the wait, references to
// the caller's name or callback could be dangling.
Task WriteToFile(Ref<Texture2D> icon, std::string fileName, SlimeCore::Completion onCompleted) {
    co_await EndOfFrame();
    const bool written = Attempt("WriteToFile", [&] { WriteFile(fileName, icon->EncodeToPng()); });
    if (onCompleted) onCompleted(written);
}

}  // namespace

SlimeCore::SlimeCore() : SlimeHost({.widestHueTable = widestHueTable}) {}

void SlimeCore::Describe(Description<SlimeCore>& type) {
    type.Name("SlimeImpl.SlimeCore").Base<SlimeHost>();
    type.StaticProperty("Instance", &SlimeCore::Instance);
    type.StaticProperty("slimeRenderLayers", &SlimeCore::slimeRenderLayers);
    type.Field("m_lists", &SlimeCore::m_lists).Transient();
    type.Method("Create", &SlimeCore::Create);
    type.Method("ApplyDataSource", &SlimeCore::ApplyDataSource);
    type.Method("UpdateDecorations", &SlimeCore::UpdateDecorations);
    type.Method("ChangeAudio", &SlimeCore::ChangeAudio);
    type.Method("DisableSlimeColor", &SlimeCore::DisableSlimeColor);
    type.Method("ChangeArrayHueSaturation", &SlimeCore::ChangeArrayHueSaturation);
    type.Method("RenderSlimeIcon", &SlimeCore::RenderSlimeIcon);
    type.Method("CaptureToFile", &SlimeCore::CaptureToFile);
    type.Method("SaveData", &SlimeCore::SaveData);
}

SlimeCore* SlimeCore::Instance() {
    return Singleton<SlimeCore>::Current();
}

void SlimeCore::Awake() {
    // Set before the base class wakes, so that Instance already answers for anything that runs
    // during it.
    Singleton<SlimeCore>::Current() = this;
    SlimeHost::Awake();
    if (Material* material = SlimeMaterial()) material->SetMainColor(Color::white);
    // Without a tagged camera `MainCamera` keeps the value it had.
    if (const GameObject* camera = Service<Scene>().FindWithTag("MainCamera")) {
        MainCamera = camera->GetComponent<Camera>();
    }
    LogInfo("AWAKE");
}

void SlimeCore::Start() {
    SlimeHost::Start();
    LogInfo("Start Timer");
    StartTask(CleanUpRegularly());
}

void SlimeCore::ApplyDataSource(Source source) {
    if (!source) throw Error("ApplyDataSource needs a SlimeDataSource");
    RequireUsable();  // While the old look is still there to keep.

    ReleaseTextures();
    // `lastSource_` is emptied before its textures go and filled again only after Apply returns.
    // If Apply throws, the next call finds no last source and does not free one twice.
    if (const Source last = std::exchange(lastSource_, nullptr)) last->FreeTextures();
    // Comes before the new source is applied, so that the old textures need not share memory with
    // the new ones.
    UnloadUnusedAssets();
    source->Apply(*this);
    lastSource_ = std::move(source);
}

void SlimeCore::UpdateDecorations(SlimeDataSource& source, int frameDelay) {
    // The settings must be on the host before the creation that uses them starts.
    source.ApplyChildren(*this);
    StartTask(CreateChildObjects(frameDelay));
}

void SlimeCore::ChangeAudio(AudioSource* source, const std::string& bundle, const std::string& clip, float pitch,
                            float volume) {
    if (!source) return;
    // Cleared first, so the old clip is not left in place while the new one loads or if loading
    // fails. An empty bundle or clip name thus simply removes the sound.
    source->SetClip(nullptr);
    if (bundle.empty() || clip.empty()) return;

    // The names and levels are copied, as the caller's strings may be gone when the bundle
    // arrives. Host and source are held as Refs and tested, since either may have been destroyed
    // by then.
    const auto onLoaded = [=, self = Ref(this), target = Ref(source)](AssetBundle& loaded) {
        const Ref<AudioClip> found = loaded.LoadAsset<AudioClip>(clip);
        // If the bundle lacks the clip, the source stays without one and its pitch and volume are
        // not changed.
        if (!found || !target) return;
        target->SetClip(found);
        target->SetPitch(pitch);
        target->SetVolume(volume);
        // The bundle may arrive after the build that would have kept these levels.
        if (self) self->KeepLevelsOf(target);
    };
    AssetBundleManager::Instance().LoadAsset(bundle, onLoaded, [] { LogError("LoadAsset Failed"); });
}

void SlimeCore::ChangeArrayHueSaturation(std::vector<Color>& pixels, float hue, float saturation, float value) const {
    // Works in place on the caller's pixels, using this slime's own table.
    texture.table.Recolor(pixels, {hue, saturation, value});
}

// Draws at once but writes in a task. If drawing fails, `onCompleted` hears false before this
// returns; otherwise the task passes on whether the write succeeded.
void SlimeCore::CaptureToFile(int width, int height, const std::string& fileName, const Completion& onCompleted) {
    Ref<Texture2D> icon;
    const bool drawn = Attempt("CaptureToFile", [&] {
        // "shots/a.png" gives the folder "shots/". Both checks come before the folder is created,
        // so a refused capture leaves nothing on disk.
        const size_t folderEnd = fileName.rfind('/');
        if (folderEnd == std::string::npos) throw Error("\"{}\" names no folder", fileName);
        if (!GetGameObject().IsActiveInHierarchy()) throw Error("the slime is not active");
        CreateFolder(fileName.substr(0, folderEnd + 1));
        icon = RenderSlimeIcon(width, height);
    });
    if (drawn) {
        StartTask(WriteToFile(icon, fileName, onCompleted));
    } else if (onCompleted) {
        onCompleted(false);
    }
}

void SlimeCore::SaveData(const SlimeDataSource& oldDataSource) {
    LogError("Save data");
    const SlimeData record(*this);
    // The record is const, but the material it points to is not, so the names can still be filled
    // in.
    if (MaterialData* surface = record.slimeMat1.get()) {
        // Textures that came from picture files do not carry the names by which they were found.
        surface->mainTx = oldDataSource.slimeMat1.mainTx;
        surface->normalTx = oldDataSource.slimeMat1.normalTx;
        surface->detailAlbedoTx = oldDataSource.slimeMat1.detailAlbedoTx;
        surface->metallicTx = oldDataSource.slimeMat1.metallicTx;
    }
    LogError("Save data22222");

    const Folders& folders = Service<Folders>();
    const std::string text = ToJsonText(record, true);
    LogWarning("loadSlimeFromJson=={}", text);
    // The file name is fixed, so saves from one kind of run all go to the same path; the editor
    // uses the packaged folder, other runs the writable one.
    WriteTextFile((Service<Profile>().IsEditor() ? folders.packaged : folders.writable) + "/test/test.json", text);
}

}  // namespace vantro
