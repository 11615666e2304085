#include "app/app.h"

#include <cstdio>
#include <utility>

#include "activities/slime_games/gift_receiver.h"
#include "app/editor.h"
#include "app/registration.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/io/folders.h"
#include "engine/java/java_bridge.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene_manager.h"
#include "launcher/update/content_server.h"
#include "launcher/update/packaged_content.h"

namespace vantro {
namespace {

constexpr char launchScene[] = "launch";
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

}  // namespace

App::App(Options options) : options_(std::move(options)), pendingLink_(options_.link), lock_(options_.dataFolder) {
    PrintLog(options_.verbose);
    engine_.Provide<Profile>(options_.profile);
    engine_.Provide<Screen>(options_.screen);
    engine_.Provide<Folders>(options_.packageFolder, options_.dataFolder);
    Service<JavaSettings>().classPath = options_.javaClasspath;
    Service<BuiltInServers>() = {options_.objectStore.value_or(""), options_.contentServer.value_or("")};
    if (options_.seed) engine_.Provide<Random>(*options_.seed);
    Service<Clock>().targetFrameRate = frameRate;
    if (options_.profile.IsEditor()) EnterEditMode();
    RegisterEverything();
    Service<Frame>().On(Phase::Messages, [this] { DeliverLink(); });
}

void App::DeliverLink() {
    if (pendingLink_.empty()) return;
    if (GiftReceiver* receiver = GiftReceiver::Ready()) receiver->Init(std::exchange(pendingLink_, {}));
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
