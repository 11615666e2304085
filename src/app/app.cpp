#include "app/app.h"

#include <cstdio>
#include <utility>

#include "app/editor.h"
#include "app/registration.h"
#include "core/lua/app_const.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "engine/io/preferences.h"
#include "engine/io/zip.h"
#include "engine/java/java_bridge.h"
#include "engine/scene/scene_manager.h"

namespace vantro {
namespace {

constexpr char launchScene[] = "sandbox";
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

// What the launch scene does before any other opens: reads the configuration, and unpacks a new package's content.
void StandInForLaunch() {
    const Folders& folders = Service<Folders>();
    AppConst& constants = Service<AppConst>();
    constants.SetConfig(ReadTextFile(folders.packaged + "/config.json"));

    const std::string list = "/mainapp.txt";
    const std::string unpackedVersion = "MiniVersion";
    Preferences& preferences = Service<Preferences>();
    if (FileExists(folders.writable + list) && preferences.GetInt(unpackedVersion) == constants.config.resVersion)
        return;
    for (const char* zip : {"/lua.zip", "/mainapp.zip", "/mainappraw.zip"})
        ExtractZip(folders.packaged + zip, folders.writable);
    WriteFile(folders.writable + list, ReadFile(folders.packaged + list));
    preferences.SetInt(unpackedVersion, constants.config.resVersion);
}

}  // namespace

App::App(Options options) : options_(std::move(options)), pendingLink_(options_.link) {
    PrintLog(options_.verbose);
    engine_.Provide<Profile>(options_.profile);
    engine_.Provide<Screen>(options_.screen);
    engine_.Provide<Folders>(options_.packageFolder, options_.dataFolder);
    Service<JavaSettings>().classPath = options_.javaClasspath;
    if (options_.seed) engine_.Provide<Random>(*options_.seed);
    Service<Clock>().targetFrameRate = frameRate;
    if (options_.profile.IsEditor()) EnterEditMode();
    RegisterEverything();
}

void App::OpenFirstScene() {
    StandInForLaunch();
    Service<SceneManager>().LoadSceneNow(options_.scene.empty() ? launchScene : options_.scene);
}

}  // namespace vantro
