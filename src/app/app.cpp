#include "app/app.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "activities/slime_games/gift_receiver.h"
#include "app/cut_short_writes.h"
#include "app/editor.h"
#include "app/registration.h"
#include "app/writable_folders.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/io/folders.h"
#include "engine/java/java_bridge.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene_manager.h"
#include "launcher/update/content_server.h"
#include "launcher/update/packaged_content.h"
#include "launcher/update/staged_files.h"
#include "slime/collection/unlisted_slime_files.h"

namespace vantro {
namespace {

constexpr char launchScene[] = "launch";
// Each may be as long as a link can be.
constexpr size_t mostWaitingLinks = 16;
// The scenes from which the toy's own flow reaches the home screen, where a gift is shown. The others are side scenes.
constexpr std::string_view scenesOnTheWayHome[] = {launchScene, "prepare", "home"};
// The slime counts in steps, so a fast display must not hurry it, whichever scene is opened first.
constexpr int frameRate = 60;

void PrintLog(bool everything) {
    Log& log = Service<Log>();
    log.AddSink(&log, [everything](const LogEntry& entry) {
        constexpr const char* prefixes[] = {"", "warning: ", "error: "};
        if (!everything && !entry.uncaught) return;
        const std::string line = prefixes[static_cast<int>(entry.level)] + entry.text + '\n';
        std::fwrite(line.data(), 1, line.size(), stderr);
    });
}

// Before any write of this run. A journal that cannot be finished is the launch screen's to report.
void TidyAfterCutShortRun(const Folders& folders) {
    try {
        FinishCutShortMoves();
    } catch (const Error& error) {
        return LogWarning("{}", error.what());
    }
    RemoveCutShortWrites(folders);
    RemoveUnlistedSlimeFiles();
}

}  // namespace

App::App(Options options) : options_(std::move(options)), lock_(options_.dataFolder) {
    PrintLog(options_.verbose);
    OpenInbox();
    engine_.Provide<Profile>(options_.profile);
    engine_.Provide<Screen>(options_.screen);
    const Folders& folders = ProvideWritableFolders(engine_, options_.packageFolder, options_.dataFolder);
    Service<JavaSettings>().classPath = options_.javaClasspath;
    Service<BuiltInServers>() = {options_.objectStore.value_or(""), options_.contentServer.value_or("")};
    if (options_.seed) engine_.Provide<Random>(*options_.seed);
    Service<Clock>().targetFrameRate = frameRate;
    if (options_.profile.IsEditor()) EnterEditMode();
    RegisterEverything();
    TidyAfterCutShortRun(folders);
    if (!options_.link.empty()) OpenLink(options_.link);
    Service<Frame>().On(Phase::Messages, [this] { DeliverLink(); });
}

// Right after the lock, before anything slow: a start that lost the race for it waits only a moment for the socket.
void App::OpenInbox() {
    try {
        inbox_.emplace(
            options_.dataFolder, [this] { return AnswerToHandedLink(); },
            [this](std::string link) { pendingLinks_.push_back(std::move(link)); });
    } catch (const Error& error) {
        LogWarning("Links cannot be handed to this run: {}", error.what());
    }
}

bool App::HasRoomForLink() const {
    if (pendingLinks_.size() < mostWaitingLinks) return true;
    LogWarning("A gift link was turned away: {} are waiting already", mostWaitingLinks);
    return false;
}

LinkAnswer App::AnswerToHandedLink() const {
    if (!options_.scene.empty() &&
        std::ranges::find(scenesOnTheWayHome, options_.scene) == std::end(scenesOnTheWayHome)) {
        LogWarning("A gift link was turned away: the scene {} never shows a gift", options_.scene);
        return LinkAnswer::NoGifts;
    }
    return HasRoomForLink() ? LinkAnswer::Taken : LinkAnswer::TooMany;
}

bool App::OpenLink(std::string url) {
    if (!HasRoomForLink()) return false;
    pendingLinks_.push_back(std::move(url));
    return true;
}

void App::DeliverLink() {
    if (inbox_) inbox_->Poll();
    if (pendingLinks_.empty()) return;
    GiftReceiver* receiver = GiftReceiver::Ready();
    if (!receiver) return;
    const std::string link = std::move(pendingLinks_.front());
    pendingLinks_.pop_front();
    receiver->Init(link);
}

void App::OpenFirstScene() {
    const std::string scene = options_.scene.empty() ? launchScene : options_.scene;
    if (scene != launchScene) {
        // No other scene can do without these steps of the launch.
        ReadPackagedConfig().RunToEnd();
        if (!IsPackageUnpacked()) UnpackPackagedContent().RunToEnd();
    }
    Service<SceneManager>().LoadSceneNow(scene);
}

}  // namespace vantro
