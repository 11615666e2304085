#include "launcher/app_prepare.h"

#include "core/loaders/asset_bundle_manager.h"
#include "core/loaders/base_urls.h"
#include "core/lua/app_const.h"
#include "core/util/date_time.h"
#include "engine/assets/resources.h"
#include "engine/assets/url_wait.h"
#include "engine/base/log.h"
#include "engine/base/parse.h"
#include "engine/base/profile.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "launcher/update/file_list.h"
#include "launcher/update/packaged_content.h"
#include "launcher/update/staged_files.h"
#include "sdk/hub/plugin_manager.h"

namespace vantro {
namespace {

constexpr char mainPanelsBundle[] = "glimvat/slime_panels_main.vantro3d";
constexpr const char* luaCoreBundles[] = {"lua",
                                          "lua_cjson",
                                          "lua_comm",
                                          "lua_jit",
                                          "lua_lpeg",
                                          "lua_misc",
                                          "lua_protobuf",
                                          "lua_socket",
                                          "lua_system",
                                          "lua_system_injection",
                                          "lua_system_reflection",
                                          "lua_vantroengine"};
constexpr float luaCoreSteps = std::size(luaCoreBundles) + 1;  // The last step is storing the manifest.
constexpr float stageCount = 3;
constexpr float pauseAfterCopying = 0.1f;
constexpr float loadLead = 0.11f;  // A held load stops at 0.9; the bar aims past its end.

// Only a request can tell, where the package is an archive.
bool IsPackaged(const std::string& relativePath) {
    UrlRequest request(StreamingAssetPath() + relativePath);
    return request.Poll() && !request.Failed();
}

Task TidyUpAfter(std::shared_ptr<SceneLoad> load) {
    while (!load->isDone) co_await NextFrame();
    UnloadUnusedAssets();
    LogInfo(" >> loadLaunchScene OVER: ------- sceneName = {}", load->scene);
}

}  // namespace

void AppPrepare::Describe(Description<AppPrepare>& type) {
    type.Name("AppPrepare").Base<Component>().Native();
    type.Field("projectId", &AppPrepare::projectId);
    type.Field("sceneFilePath", &AppPrepare::sceneFilePath);
    type.Field("sceneName", &AppPrepare::sceneName);
    type.Field("progressBarFill", &AppPrepare::progressBarFill);
    type.Field("progressSlider", &AppPrepare::progressSlider);
    type.Field("maskSlider", &AppPrepare::maskSlider);
    type.Field("checkPop", &AppPrepare::checkPop);
    type.Field("loadSpeed", &AppPrepare::loadSpeed);
    type.Method("ResetProgress", &AppPrepare::ResetProgress);
}

void AppPrepare::ExtractProgress(ProgressEnum stage, float value, float total) {
    float share = value / total;
    if (stage != ProgressEnum::Reset) share = (static_cast<float>(stage) - 1 + Clamp01(share)) / stageCount;
    if (progressSlider) progressSlider->SetValue(share);
    if (progressBarFill) progressBarFill->SetFillAmount(share);
    if (RectTransform* parent = maskSlider ? AsRect(maskSlider->Parent()) : nullptr) {
        maskSlider->SetSizeOnAxis(0, share * parent->GetRect().width);
    }
}

void AppPrepare::Start() {
    StartTask(Prepare());
}

void AppPrepare::Update() {
    if (!asyncOperation_) return;
    const float sceneProgress = asyncOperation_->progress;
    lastProgress_ = Lerp(lastProgress_, sceneProgress + loadLead, loadSpeed);
    if (sceneProgress >= SceneLoad::readyProgress) asyncOperation_->allowSceneActivation = true;
    ExtractProgress(ProgressEnum::LoadScene, lastProgress_, 1);
}

Task AppPrepare::Prepare() {
    Service<AppConst>().editMode = false;
    ResetProgress();
    const bool isValueble = PluginManager::Instance().internalSDk()->checkNetworkAvailable();
    co_await NextFrame();
    LogInfo("isValueble=={}", TrueOrFalse(isValueble));
    if (!isValueble && checkPop) checkPop->SetActive(true);

    Task preload = AssetBundleManager::Instance().LoadAssetByAsyn(mainPanelsBundle);
    co_await preload;
    try {
        co_await CopyContent();
    } catch (const Error& error) {
        LogError(error.what());
    }
    co_await NextFrame();
    LogInfo("------加载启动场景 资源: {},  Time={}", sceneFilePath, DateTime::UtcNow().Format("yyyy-MM-dd HH:mm:ss"));
    BeginSceneLoad();
}

Task AppPrepare::CopyContent() {
    FinishCutShortMoves();
    const std::string stored = PlaceOf(FileListName(projectId));
    UrlRequest manifest(StreamingAssetPath() + FileListName(projectId));
    co_await WaitFor(manifest);
    allCopied_ = !manifest.Failed();
    const std::string text = manifest.Text();
    co_await CopyChangedFiles(text);
    co_await SeeToLuaCore();
    if (!allCopied_) throw Error("Not all of \"{}\" could be copied; the next run tries again", projectId);

    WriteTextFile(stored, text);
    co_await WaitSeconds(pauseAfterCopying);
    Service<Preferences>().SetInt("resVersion", Service<AppConst>().config->resVersion);
    ExtractProgress(ProgressEnum::CopyLuaCore, luaCoreSteps, luaCoreSteps);
}

Task AppPrepare::CopyChangedFiles(std::string manifest) {
    const std::string stored = PlaceOf(FileListName(projectId));
    const std::string oldManifest = FileExists(stored) ? ReadTextFile(stored) : "";
    if (FileExists(stored)) LogError("existMD5List=={}", Split(oldManifest, '\n').size());
    const std::vector<std::string> paths = PathsToCopy(manifest, oldManifest);
    LogError("files=={}", paths.size());

    float done = 0;
    for (const std::string& path : paths) {
        if (!path.empty()) co_await CopyFileStreamToPersisWithPlatform(path);
        ExtractProgress(ProgressEnum::CopyRes, ++done, static_cast<float>(paths.size()));
    }
}

Task AppPrepare::SeeToLuaCore() {
    float done = 0;
    for (const char* bundle : luaCoreBundles) {
        const std::string path = fmt::format("lua/{}{}", bundle, AppConst::extName);
        ++done;
        if (!HasWritableCopy(path)) {
            // A folder without scripts has no bundle.
            if (IsPackaged(path)) co_await CopyFileStreamToPersisWithPlatform(path);
            ExtractProgress(ProgressEnum::CopyLuaCore, done, luaCoreSteps);
        } else if (!Service<Profile>().IsMobile()) {
            RemoveFile(PlaceOf(path));
        }
    }
}

// One that fails does not hold up the others.
Task AppPrepare::CopyFileStreamToPersisWithPlatform(std::string relativePath) {
    try {
        const std::string source = StreamingAssetPath() + relativePath;
        const std::string place = PlaceOf(relativePath);
        co_await CopyFile(source, place);
    } catch (const Error& error) {
        LogError(error.what());
        allCopied_ = false;
    }
}

void AppPrepare::BeginSceneLoad() {
    LogInfo(" >> loadLaunchScene: ------- sceneName = {}", sceneName);
    lastProgress_ = 0;
    asyncOperation_ = Service<SceneManager>().LoadScene(sceneName);
    asyncOperation_->allowSceneActivation = false;
    // This component ends with its scene, so what follows the load needs an owner that stays.
    AssetBundleManager::Instance().StartTask(TidyUpAfter(asyncOperation_));
}

}  // namespace vantro
