/*
 * Builds a small app in a temporary folder, packs it with the real packer, starts it and drives
 * its updater. Content is written first, then packed into a package and a server tree; the app
 * opens the one, and Serve answers requests from the other. A change to the content therefore
 * reaches the app only after another Pack. Waiting is done by stepping the app until a condition
 * holds, and the updater's callbacks gather the reports that the tests compare as one text.
 */
#include "launcher/launcher_test.h"

#include <chrono>
#include <filesystem>

#include "core/util/storage_paths.h"
#include "engine/base/digest.h"
#include "engine/base/encoding.h"
#include "engine/io/files.h"
#include "sdk/facades/gate.h"
#include "sdk/hub/plugin_manager.h"
#include "support/lua.h"
#include "support/process.h"

namespace vantro {

namespace fs = std::filesystem;

Files ReadFolder(const std::string& folder) {
    Files files;
    for (const std::string& path : ListFiles(folder)) files[path] = ReadTextFile(folder + "/" + path);
    return files;
}

Files FilesAndFolders(const std::string& folder) {
    Files all;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_socket()) continue;  // The running toy's, by which it takes links: it holds nothing.
        const std::string path = fs::relative(entry.path(), folder);
        // The slash keeps a folder apart from a file, and makes empty folders count in a
        // comparison.
        all[entry.is_directory() ? path + "/" : path] = entry.is_directory() ? "" : Md5Hex(ReadFile(entry.path()));
    }
    return all;
}

// The order matters: the packer reads the content folder, so everything has to be written before
// Pack.
LauncherTest::LauncherTest() {
    for (const std::string path :
         {"config.json", "scenes/order.txt", "scenes/launch.json", "scenes/prepare.json", "lua/Startup.lua",
          "lua/Math/Scalar.lua", "lua/System/Class.lua", "lua/System/Thread.lua", "lua/Launch/MainLogic.lua"}) {
        WriteContent(path, ReadTextFile(SourcePath("content/" + path)));
    }
    WriteContent("scenes/home.json", R"({"objects": [{"components": [{"type": "LuaComponent", "luaPath": "Home"}]}]})");
    // Main adds itself as a listener each time it runs, so the count of listeners tells how many
    // Lua hosts have started and are still attached.
    WriteContent("lua/Comm/Main.lua", "function Main() GlobalManager.Instance.onAppResume:AddListener(Main) end");
    WriteContent("bundles/glimvat/slime_panels_main/a.txt", "panel");
    WriteEdition("old");
    Pack();
    options.packageFolder = work / "package";
}

void LauncherTest::WriteContent(const std::string& path, const std::string& text) {
    WriteTextFile(work / ("content/" + path), text);
}

// The script lies in a bundle that the host of the early run has loaded already.
void LauncherTest::WriteEdition(const std::string& edition) {
    WriteContent("lua/Home.lua", fmt::format(R"(
        local Home = Class()
        function Home:Awake()
            running = "script {}, record " .. Halvork.Util.GetFileText(GameUtils.CheckFileName("{}"))
        end
        return Home)",
                                             edition, record));
    // The record holds the bare edition, which the script above appends to its own: "script old,
    // record old".
    WriteContent(std::string("raw/") + record, edition);
}

void LauncherTest::WriteZoo(int count, const std::string& text) {
    WriteContent("apps/zoo/lua/Zoo/Gate.lua", "return 'open'");
    WriteContent("apps/zoo/bundles/zoo/cages/lion.txt", "roar");
    // The blank in "pen 0.txt" makes the names need percent-encoding in a request.
    for (int i = 0; i < count; ++i) WriteContent(fmt::format("apps/zoo/raw/zooraw/pen {}.txt", i), text);
}

void LauncherTest::Pack(const std::string& package) {
    Process pack({BuildPath("bin/slime-pack"), "--content", work / "content", "--output", work / package,
                  "--server-tree", tree});
    if (pack.Wait() != 0) throw Error(pack.Errors());
    // A second Pack into the same folder finds the link already there. The overload with an error
    // code lets that pass instead of throwing.
    std::error_code linkedBefore;
    fs::create_symlink(BuildPath("package/resources"), work / (package + "/resources"), linkedBefore);
}

HttpResponse LauncherTest::Serve(const HttpRequest& request) const {
    // The target starts with a slash, so it is appended directly: "/ios/test/1/mainapp.txt?ran=5"
    // becomes the tree's path and "/ios/test/1/mainapp.txt". The query is cut off before decoding,
    // so that an encoded question mark in a name is not taken for its start. Without a query, find
    // gives npos and substr keeps the whole target.
    const std::string path = tree + PercentDecode(request.target.substr(0, request.target.find('?')));
    if (!FileExists(path)) return {.status = 404};
    return {.body = ReadTextFile(path)};
}

void LauncherTest::Launch() {
    Open("");
    Await([this] { return IsAtHome(); });
}

bool LauncherTest::IsAtHome() {
    // This condition also acts: it is asked before every step of the wait, and sends the answer
    // only while a listener is set, since the launch may not have come that far.
    if (Service<Profile>().IsMobile() && !HasSdk() && PluginManager::Instance().onNetworkIsReady) {
        app->Send("[PluginManager]", "OnNetworkIsReady", "");
    }
    return app->SceneName() == "home";
}

std::string LauncherTest::RunningEdition() {
    return Eval<std::string>("running");
}

void LauncherTest::Await(const std::function<bool()>& done) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + 60s;
    while (!done()) {
        // The condition is asked before the deadline, so one that comes true in the last step
        // still counts. The log goes into the error to show where the app stood.
        if (steady_clock::now() > deadline) throw Error("Still waiting:\n{}", fmt::join(TakeLog(), "\n"));
        Step();
    }
}

void LauncherTest::BeginRun(const std::string& job) {
    // Old reports go and the callbacks are set before the Lua starts, so that a job which reports
    // at once is neither missed nor mixed with the last one.
    reports_.clear();
    progress.clear();
    AppUpdateAndDownloader& updater = AppUpdateAndDownloader::Instance();
    updater.OnProgress = [this](float share) { progress.push_back(share); };
    updater.OnComplete = [this](const std::string& name) { reports_.push_back("complete " + name); };
    updater.OnFail = [this](const std::string& name) { reports_.push_back("fail " + name); };
    updater.OnNoUpdate = [this] { reports_.emplace_back("no update"); };
    // Lua needs no separator between two statements, so `job` can follow directly, as in
    // "updater:UpdateGame('mainapp', 7)".
    RunLua("updater = AppUpdateAndDownloader.Instance " + job);
}

std::string LauncherTest::AwaitReports() {
    Await([this] { return !reports_.empty(); });
    // A job may report more than once, as with "fail" and then "complete". Ten more steps let the
    // later reports arrive, and surplus ones show up.
    Step(10);
    return fmt::format("{}", fmt::join(reports_, ", "));
}

std::string LauncherTest::Run(const std::string& job) {
    BeginRun(job);
    return AwaitReports();
}

void LauncherTest::KeepAPlayersRecord() const {
    WriteTextFile(Writable(playersRecord), "my slime");
    WriteTextFile(Writable(userSlimeListPath), R"({"dataList": [{"elementName": "__user_1"}]})");
}

}  // namespace vantro
