#include "launcher/launch_scene.h"

#include "core/lua/app_const.h"
#include "core/lua/lua_manager.h"
#include "core/util/transform_extension.h"
#include "engine/base/log.h"
#include "engine/base/profile.h"
#include "engine/scene/scene.h"
#include "engine/ui/tween/ui_tweens.h"
#include "launcher/services/global_manager.h"
#include "launcher/update/app_update_and_downloader.h"
#include "launcher/update/packaged_content.h"
#include "sdk/hub/plugin_manager.h"

namespace vantro {
namespace {

// The bar's fill once the package is unpacked, and at the hand-over.
constexpr float unpackedFill = 0.2f;
constexpr float finalFill = 0.8f;

// Seconds.
constexpr float firstMoveTime = 2;
constexpr float progressMoveTime = 0.15f;
constexpr float shortestLastMoveTime = 0.1f;
constexpr float labelInterval = 0.1f;
constexpr float pauseBeforeUpdate = 0.1f;
constexpr float sdkPatience = 3;

// The screen is designed for 4:3, and shrunk on any other.
constexpr double lowestDesignedAspect = 1.3;
constexpr double highestDesignedAspect = 1.4;
constexpr float shrunkScale = 0.75f;
constexpr float shrunkLogoHeight = 750;

// Held sideways, the logo stands in the left half of the screen and what the launch tells in the right half: the bar
// with its label, or the failure with the button to try again, each about the middle of the height. Canvas units.
constexpr float sidewaysColumn = 480;  // From the middle of the screen to the middle of a half.
constexpr float sidewaysBarHeight = 42;
constexpr float sidewaysFailureHeight = 82;
constexpr float sidewaysButtonHeight = -100;
constexpr float frameBelowBar = 100;  // In units of the group, as the scene has it.

// In place of the scene's message, for a failure that the player can mend, in English and in Chinese.
std::pair<const char*, const char*> WordsFor(WriteProblem problem) {
    switch (problem) {
        case WriteProblem::NoRoom:
            return {"The slimes could not be unpacked.\nFree some space.", "无法解压史莱姆。\n请腾出一些空间。"};
        case WriteProblem::CannotWrite:
            return {"The slimes could not be unpacked.\nThe toy's folder cannot be written.",
                    "无法解压史莱姆。\n无法写入玩具的文件夹。"};
        case WriteProblem::Other:
            break;
    }
    return {nullptr, nullptr};
}

// Active or not.
GameObject& Widget(const std::string& path) {
    Transform* found = Service<Scene>().Require("/GameCanvas/Loading").GetTransform().Find(path);
    if (!found) throw Error("The launch screen has no \"{}\"", path);
    return found->GetGameObject();
}

std::string InLanguage(const std::string& path, bool chinese) {
    return chinese ? path + "CN" : path;
}

void ArrangeSideways() {
    const auto place = [](const std::string& path, Vector2 onCanvas, float scale) {
        Widget(path).RequireComponent<RectTransform>().SetAnchoredPosition(onCanvas / scale);
    };
    place("Group", {0, 0}, 1);
    for (const bool chinese : {false, true}) {
        place(InLanguage("Group/logo", chinese), {-sidewaysColumn, 0}, shrunkScale);
        place(InLanguage("Group/Frame", chinese), {sidewaysColumn, sidewaysBarHeight - frameBelowBar * shrunkScale},
              shrunkScale);
        place(InLanguage("Group/Failure", chinese), {sidewaysColumn, sidewaysFailureHeight}, shrunkScale);
    }
    place("Group/Bar", {sidewaysColumn, sidewaysBarHeight}, shrunkScale);
    place("StartButton", {sidewaysColumn, sidewaysButtonHeight}, 1);
}

// At once: a script that wakes later in this frame must find no host, so that it builds a fresh one.
void EndLuaHost() {
    if (!LuaManager::IsInited()) return;
    LuaManager& host = LuaManager::Instance();
    host.Close();
    DestroyImmediate(&host.GetGameObject());
}

void RunLuaHostOnce() {
    try {
        LuaManager::Instance();
        GlobalManager::Instance().onAppResume.Clear();
        EndLuaHost();
        LogInfo("提前注册lua-2");
    } catch (const std::exception& error) {
        LogInfo(error.what());
        LogInfo(error.what());
    }
}

}  // namespace

void LaunchScene::Describe(Description<LaunchScene>& type) {
    type.Name("LaunchScene").Base<Component>().Native();
    type.Field("extraLogic", &LaunchScene::extraLogic);
    type.Field("progressBar", &LaunchScene::progressBar);
    type.Field("pecentText", &LaunchScene::pecentText);
    type.Field("maxTime", &LaunchScene::maxTime);
    type.Method("Retry", &LaunchScene::Retry);
}

void LaunchScene::Awake() {
    GlobalMessageManager::Instance();
    progressBar->SetFillAmount(0);
    StartTask(ShowPercent());
}

void LaunchScene::Start() {
    UpdateContent();
    Arrange();
    StartTask(Launch());
}

// The updater outlives the scene, and its callbacks would lead here.
void LaunchScene::OnDestroy() {
    if (listensToUpdater_ && AppUpdateAndDownloader::IsInited()) AppUpdateAndDownloader::Instance().ClearCallbacks();
}

void LaunchScene::UpdateContent() {
    isCN = Service<Profile>().IsChinese();
    if (isCN) {
        for (const std::string path : {"Group/logo", "Group/Frame"}) {
            Widget(path).SetActive(false);
            Widget(InLanguage(path, true)).SetActive(true);
        }
    }
    pecentText = &Widget(InLanguage("Group/Frame", isCN) + "/Text").RequireComponent<Text>();
}

void LaunchScene::Arrange() {
    const Screen& screen = Service<Screen>();
    const double aspect = static_cast<double>(screen.height) / screen.width;
    if (aspect > lowestDesignedAspect && aspect < highestDesignedAspect) return;
    Widget("Group").GetTransform().SetLocalScale(Vector3(shrunkScale));
    Transform& button = Widget("StartButton").GetTransform();
    button.SetLocalScale(button.LocalScale() * shrunkScale);
    SetAnchoredPosY(Widget(InLanguage("Group/logo", isCN)).RequireComponent<RectTransform>(), shrunkLogoHeight);
    if (screen.width > screen.height) ArrangeSideways();
}

Tween LaunchScene::MoveBar(float fill, float seconds) {
    KillTweens(*progressBar);
    return TweenFill(*progressBar, fill, seconds);
}

Task LaunchScene::ShowPercent() {
    while (progressBar) {
        if (pecentText) pecentText->SetText(fmt::format("{:02}", TruncateToInt(progressBar->FillAmount() * 100)));
        co_await WaitSeconds(labelInterval);
    }
}

void LaunchScene::ShowFailure(bool shown, WriteProblem problem) {
    progressBar->GetTransform().Parent()->GetGameObject().SetActive(!shown);
    Widget(InLanguage("Group/Frame", isCN)).SetActive(!shown);
    GameObject& message = Widget(InLanguage("Group/Failure", isCN));
    message.SetActive(shown);
    Widget("StartButton").SetActive(shown);
    if (!shown) return;
    Text& text = message.RequireComponent<Text>();
    if (failureWords_.empty()) failureWords_ = text.GetText();
    const auto [english, chinese] = WordsFor(problem);
    text.SetText(english ? (isCN ? chinese : english) : failureWords_);
}

void LaunchScene::Retry() {
    StopAllTasks();
    ShowFailure(false);
    StartTask(ShowPercent());
    StartTask(Launch());
}

Task LaunchScene::Launch() {
    PluginManager::Instance();
    MoveBar(unpackedFill, firstMoveTime);
    co_await EndOfFrame();
    co_await ReadPackagedConfig();

    LogInfo("提前注册lua-1");
    const Ref<AppUpdateAndDownloader> updater = &AppUpdateAndDownloader::Instance();
    listensToUpdater_ = true;
    updater->OnProgress = [this](float progress) {
        MoveBar(Lerp(unpackedFill / 2, unpackedFill, progress), progressMoveTime);
    };
    updater->OnComplete = [this](const std::string&) { OnUnpacked(); };
    updater->OnFail = [this](const std::string&) {
        ShowFailure(true, AppUpdateAndDownloader::Instance().LastWriteProblem());
    };
    co_await EndOfFrame();
    updater->InitGame();
}

void LaunchScene::OnUnpacked() {
    RunLuaHostOnce();
    AppUpdateAndDownloader::Instance().OnComplete = nullptr;
    LogInfo("提前注册lua-3");
    if (Service<Profile>().IsEditor()) {
        Next();
    } else {
        StartTask(InitLoad());
    }
}

Task LaunchScene::InitLoad() {
    LogInfo("InitLoad-0");
    co_await WaitSeconds(pauseBeforeUpdate);
    AppConst& constants = Service<AppConst>();
    constants.updateMode = true;
    LogInfo(">><< UpdateMode===={} version ={}", TrueOrFalse(constants.updateMode), constants.config->resVersion);
    // A broken SDK must not keep the toy from starting.
    Guarded([&] { constants.debugMode = PluginManager::Instance().internalSDk()->isTestMode(); });

    LogInfo("InitLoad-1");
    // Of the answer and the end of our patience, only the first counts.
    const auto waiting = std::make_shared<bool>(true);
    PluginManager::Instance().AddNetworkCheckCallBack([self = Ref(this), waiting](const std::string& message) {
        if (!self || !std::exchange(*waiting, false)) return;
        LogInfo("$$$Network is ready!{}", message);
        self->OnNetworkKnown(PluginManager::netAvailable());
    });
    co_await WaitRealSeconds(sdkPatience);
    if (std::exchange(*waiting, false)) OnNetworkKnown(false);
}

void LaunchScene::OnNetworkKnown(bool online) {
    startTime_ = DateTime::Now();
    if (online) {
        LogInfo("InitLoad-2");
        FollowUpdate();
    } else {
        Next();
    }
    AppUpdateAndDownloader::Instance().UpdateGame(AppConst::appName, -1);
}

void LaunchScene::FollowUpdate() {
    AppUpdateAndDownloader& updater = AppUpdateAndDownloader::Instance();
    const auto goOn = [this](const char* callback) {
        LogWarning("AppUpdateAndDownloader.Instance.{}", callback);
        Next();
    };
    updater.OnProgress = [this](float progress) { MoveBar(Lerp(unpackedFill, finalFill, progress), progressMoveTime); };
    updater.OnComplete = [goOn](const std::string&) { goOn("OnComplete"); };
    updater.OnNoUpdate = [goOn] { goOn("OnNoUpdate"); };
    updater.OnFail = [goOn](const std::string&) {
        AppUpdateAndDownloader::Instance().CancelDownload();
        goOn("OnFail");
    };
}

void LaunchScene::Next() {
    // A later move of the bar would kill the last one, and the hand-over with it.
    AppUpdateAndDownloader::Instance().ClearCallbacks();
    listensToUpdater_ = false;
    LogInfo(">>>>>>>>Next-1");
    const auto elapsed = static_cast<float>(DateTime::Now().SecondsSince(startTime_));
    const float delayTime = elapsed < maxTime ? maxTime - elapsed : shortestLastMoveTime;
    MoveBar(finalFill, delayTime).OnComplete([self = Ref(this)] {
        if (self) self->HandOver();
    });
}

void LaunchScene::HandOver() {
    try {
        FinishCutShortMoves();  // The scripts must not start on half an update.
    } catch (const Error& error) {
        LogError(error.what());
        return ShowFailure(true, WriteProblemOf(error));
    }
    EndLuaHost();
    LogInfo(">>>>>>>extraLogic.SetActive(true)");
    extraLogic->SetActive(true);
}

}  // namespace vantro
