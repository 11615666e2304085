// The updater against a server that fails or lies, and against scripts that ask for odd things.
#include <filesystem>
#include <fstream>
#include <limits>
#include <mutex>
#include <ranges>

#include <sys/stat.h>

#include "core/lua/app_const.h"
#include "engine/base/digest.h"
#include "engine/io/files.h"
#include "engine/io/zip.h"
#include "launcher/download/waitable.h"
#include "launcher/file_faults.h"
#include "launcher/launcher_test.h"
#include "support/lua.h"
#include "support/nginx.h"
#include "support/scratch_package.h"

namespace vantro {
namespace {

using testing::EndsWith;
using testing::Not;
using namespace std::chrono_literals;

using Spoil = std::function<void(HttpResponse&)>;

struct Fault {
    std::string name;
    std::map<std::string, Spoil> objects;  // By their paths below the version root.
};

const Spoil notFound = [](HttpResponse& response) { response.status = 404; };
const Spoil wrongBytes = [](HttpResponse& response) { response.body[response.body.size() / 2] ^= 1; };

Spoil Body(std::string body) {
    return [body](HttpResponse& response) { response.body = body; };
}

Spoil Append(std::string line) {
    return [line](HttpResponse& response) { response.body += line; };
}

// The server says that it has sent all, and leaves out the last lines.
Spoil CutShort(int lines) {
    return [lines](HttpResponse& response) {
        for (int i = 0; i < lines; ++i)
            response.body.erase(response.body.find_last_of('\n', response.body.size() - 2) + 1);
    };
}

// A byte every 50 ms, of the real body and then of more than any test waits for.
const Spoil trickle = [](HttpResponse& response) {
    response.body.append(1 << 20, '\n');
    response.pace = {{1, 50ms}};
};

// A zip that agrees with its side file.
Fault SignedZip(std::string name, const std::string& zip, const std::string& object = "zooraw.zip") {
    return {std::move(name),
            {{object, Body(zip)}, {object + ".txt", Body(fmt::format("{}|{}", Md5Hex(AsBytes(zip)), zip.size()))}}};
}

std::vector<Fault> TransferFaults(const std::string& object) {
    const auto fault = [&](const char* name, Spoil spoil) { return Fault{object + name, {{object, spoil}}}; };
    static const RefusingAddress refusing;
    const std::string nowhere = refusing.Url();
    return {fault(" 404", notFound),
            fault(" 500", [](auto& response) { response.status = 500; }),
            fault(" refused",
                  [=](auto& response) {
                      response = {302, "", {{"Location", nowhere}}};
                  }),
            fault(" cut off", [](auto& response) { response.sendOnly = 1; }),
            fault(" stall", [](auto& response) { response = {.body = "slow", .sendOnly = 1, .hang = true}; }),
            fault(" trickle", trickle)};
}

class ServerFaultTest : public LauncherTest {
protected:
    ServerFaultTest() {
        options.contentServer = server.Url();
        WriteZoo(2, "old");
        WriteContent("apps/park/bundles/park/gates/a.txt", "gate");  // A second sub-app.
        Publish();
        Launch();
    }

    HttpResponse Answer(const HttpRequest& request) {
        HttpResponse response = Serve(request);
        const std::lock_guard lock(mutex_);
        for (const auto& [path, spoil] : fault_.objects) {
            if (request.target.substr(0, request.target.find('?')) == "/" + (root + path)) spoil(response);
        }
        return response;
    }

    void SetFault(const Fault& fault) {
        const std::lock_guard lock(mutex_);
        fault_ = fault;
        // Short only where the job is to fail anyway, so a slow machine changes no outcome.
        Service<DownloadLimits>() = {.stall = fault.name.ends_with("stall") ? 0.3f : 60,
                                     .probe = fault.name == "a silent probe" ? 0.05f : 60,
                                     .slowTime = fault.name.ends_with("trickle") ? 1.0f : 60};
    }

    // Nothing may change, inside the writable folder or beside it, nor be left: no zip, temporary or folder.
    void ExpectEachToFail(const std::vector<Fault>& faults, const std::string& job, const std::string& reports) {
        const Files before = FilesAndFolders(dataFolder.Path());
        for (const Fault& fault : faults) {
            SCOPED_TRACE(fault.name);
            SetFault(fault);
            EXPECT_EQ(Run(job), reports);
            EXPECT_EQ(FilesAndFolders(dataFolder.Path()), before);
        }
        SetFault({});
    }

    // The published zip with one file more, which the list names too, and a side file that agrees.
    Fault OneFileMore(std::string name, const std::string& zip, const std::string& path) const {
        const ZipReader published(tree + "/" + root + zip);
        FileSet files;
        for (const std::string& entry : published.Names()) files[entry] = published.Read(entry);
        files[path] = Bytes{'e', 'v', 'i', 'l'};
        Fault fault = SignedZip(std::move(name), std::string(AsText(WriteZip(files))), zip);
        fault.objects["zoo.txt"] = Append(fmt::format("{}|{}\n", path, Md5Hex(AsBytes("evil"))));
        return fault;
    }

    std::vector<std::string> TargetsFrom(size_t first) const {
        std::vector<std::string> targets;
        for (const HttpRequest& request : server.Requests()) targets.push_back(request.target);
        return {targets.begin() + static_cast<ptrdiff_t>(first), targets.end()};
    }

private:
    std::mutex mutex_;
    Fault fault_;

protected:
    HttpServer server{[this](const HttpRequest& request) { return Answer(request); }};
};

TEST_F(ServerFaultTest, AFailedUpdateLeavesTheContentAndItsListAsTheyWere) {
    WriteEdition("new");
    Publish();
    std::filesystem::create_symlink(dataFolder / "cache", Writable("door"));
    const std::string listed = "|" + Md5Hex(AsBytes("evil")) + "\n";
    for (const char* path : {"../evil", "door/evil", "twin", "twin_"}) {
        WriteTextFile(tree + "/" + root + path, "evil");
    }

    std::vector<Fault> faults = {
        {"wrong bytes", {{record, wrongBytes}}},
        {"a path upwards", {{"mainapp.txt", Append("../evil" + listed)}}},
        {"an absolute path", {{"mainapp.txt", Append(dataFolder / "evil" + listed)}}},
        {"a path through a link", {{"mainapp.txt", Append("door/evil" + listed)}}},
        {"a folder in the way",
         {{"mainapp.txt", Append("lua" + listed)},
          {"lua",
           [](auto& it) {
               it = {200, "evil"};
           }}}},
        {"a file named as another's temporary", {{"mainapp.txt", Append("twin" + listed + "twin_" + listed)}}}};
    faults.push_back({"a list cut short", {{"mainapp.txt", CutShort(1)}}});
    for (const char* object : {record, "mainapp.txt"}) std::ranges::copy(TransferFaults(object), back_inserter(faults));
    // Without a side file, the list is taken as it comes, as from a tree packed before there were such files.
    std::ranges::copy(TransferFaults("mainapp.txt.txt") | std::views::drop(1), back_inserter(faults));
    ExpectEachToFail(faults, "updater:UpdateGame('mainapp', -1)", "fail mainapp, complete mainapp");
    const Spoil silence = [](HttpResponse& response) { response = {.status = HttpResponse::none, .hang = true}; };
    ExpectEachToFail({{"no probe", {{"mainapp.zip.txt", notFound}}},
                      {"a silent probe", {{"mainapp.zip.txt", silence}}},
                      {"a probe's trickle", {{"mainapp.zip.txt", trickle}}}},
                     "updater:UpdateGame('mainapp', -1)", "fail mainapp");

    TakeLog();
    SetFault({"a tree packed before lists had side files", {{"mainapp.txt.txt", notFound}}});
    EXPECT_EQ(Run("updater:UpdateGame('mainapp', -1)"), "complete mainapp");
    EXPECT_THAT(progress, ElementsAre(0.5, 1));
    std::vector<std::string> started = TakeLog();
    std::erase_if(started, [](const std::string& line) { return !line.starts_with("DownloadSingleFiles>> start"); });
    EXPECT_THAT(started, ElementsAre(EndsWith("lua.vantro3d_"), EndsWith("goo.json_"))) << "The last listed first";
    EXPECT_EQ(ReadTextFile(Writable(record)), "new");
}

TEST_F(ServerFaultTest, AFailedInstallDoesNotCountAndLeavesAnOlderOneWhole) {
    std::string damaged =
        ZipOfTexts({{"zooraw/a.txt", "first"}, {"zooraw/b.txt", "a text for the check sum to guard"}});
    damaged[damaged.find("zooraw/b.txt") + 20] ^= 1;
    const Files forged{{"zooraw/pen 0.txt", "forged"}, {"zooraw/pen 1.txt", "forged"}};
    std::vector<Fault> faults = {
        {"wrong bytes", {{"zooraw.zip", wrongBytes}}},
        {"another zip", {{"zooraw.zip", Body(ZipOfTexts(forged))}}},
        {"another zip, and no side file", {{"zooraw.zip", Body(ZipOfTexts(forged))}, {"zooraw.zip.txt", notFound}}},
        {"too few files, and no side file", {{"zooraw.zip", Body(ZipOfTexts({}))}, {"zooraw.zip.txt", Body("a|b|c")}}},
        SignedZip("no zip", "no zip"),
        SignedZip("a damaged zip", damaged),
        SignedZip("a path upwards", ZipOfTexts({{"../evil", "evil"}})),
        SignedZip("another zip, with its side file", ZipOfTexts(forged)),
        SignedZip("too few files, with their side file", ZipOfTexts({{"zooraw/pen 0.txt", "old"}})),
        SignedZip("a file in new folders that the list does not name",
                  ZipOfTexts({{"zooraw/pen 0.txt", "old"}, {"zooraw/pen 1.txt", "old"}, {"zooraw/new/a/b.txt", "b"}})),
        OneFileMore("the main app's script", "zoolua.zip", "lua/lua.vantro3d"),
        OneFileMore("the main app's script by another name", "zooraw.zip", "lua/./lua.vantro3d"),
        OneFileMore("the main app's list", "zooraw.zip", "mainapp.txt"),
        OneFileMore("another sub-app's bundle", "zoo.zip", "park/park"),
        OneFileMore("a file where the list wants a folder", "zoo.zip", "zoo/zoo/inner.json"),
        OneFileMore("the player's preferences", "zooraw.zip", "preferences.json"),
        OneFileMore("the player's list of slimes", "zoo.zip", "glimvatraw/Configs/SlimeListConfig_User.json"),
        OneFileMore("a slime of the player's", "zoo.zip", "glimvatraw/SlimeDatas/__user_1$2-1-0$u$0@eA==.json"),
        {"a zip that goes on past its size",
         {{"zooraw.zip",
           [](auto& response) {
               response.body += std::string(1 << 20, 'x');
               response.announceLength = false;
               response.hang = true;
           }}}},
        {"no list", {{"zoo.txt", notFound}}},
        {"a list cut short", {{"zoo.txt", CutShort(1)}}},
        {"a hostile list", {{"zoo.txt", Append("../evil|0\n")}}}};
    std::ranges::copy(TransferFaults("zooraw.zip"), back_inserter(faults));

    ASSERT_EQ(Run("updater:DownloadSonApp('park', 1)"), "complete park");
    const std::string install = "updater:DownloadSonApp('zoo', 1)";
    file_faults::TakeFlushed();
    ExpectEachToFail(faults, install, "fail zoo");
    EXPECT_THAT(file_faults::TakeFlushed(), Not(Contains(HasSubstr("zooraw/new")))) << "An unlisted file was extracted";
    EXPECT_FALSE(Eval<bool>("updater:IsAppIsInstalled('zoo')"));
    ExpectEachToFail({{}}, "updater:DownloadSonApp('../1/zoo', 1)", "fail ../1/zoo");

    SetFault({"", {{"zooraw.zip.txt", notFound}}});
    EXPECT_EQ(Run(install), "complete zoo");
    const auto claim = [](const std::string& path) {
        return Append(fmt::format("{}|{}\n", path, Md5Hex(AsBytes("evil"))));
    };
    ExpectEachToFail({{"an update that claims the main app's script",
                       {{"zoo.txt", claim("lua/lua.vantro3d")}, {"lua/lua.vantro3d", Body("evil")}}},
                      {"an update that claims the player's preferences",
                       {{"zoo.txt", claim("preferences.json")}, {"preferences.json", Body("evil")}}}},
                     "updater:UpdateGame('zoo', 1)", "fail zoo, complete zoo");
    WriteZoo(2, "new");
    WriteContent("apps/zoo/lua/Zoo/Gate.lua", "return 'shut'");
    Publish();
    ExpectEachToFail(faults, install, "fail zoo");
    // So many changes that the update installs the app anew; the script that began it still hears its end.
    WriteZoo(31, "many");
    Publish();
    ExpectEachToFail({{"a reinstall's zip", {{"zooraw.zip", notFound}}}}, "updater:UpdateGame('zoo', 1)",
                     "fail zoo, complete zoo");
}

// 300 kB at 20 kB/s takes longer than a trickle may last, under the limits that the toy has.
TEST_F(ServerFaultTest, ASlowButSteadyServerIsNoFault) {
    const std::string large(300'000, 's');
    WriteContent(std::string("raw/") + record, large);
    Publish();
    SetFault({"", {{record, [](auto& response) { response.pace = {{1000, 50ms}}; }}}});
    Service<DownloadLimits>() = {};
    EXPECT_EQ(Run("updater:UpdateGame('mainapp', -1)"), "complete mainapp");
    EXPECT_EQ(ReadTextFile(Writable(record)), large);
}

TEST_F(ServerFaultTest, AFileIsCurrentOnlyWhenItIsListedAndSoundInItsPlace) {
    WriteTextFile(Writable(record), "rotten");
    WriteTextFile(Writable(record) + "_", "old");
    EXPECT_EQ(Run("updater:UpdateGame('mainapp', 0)"), "complete mainapp");
    EXPECT_EQ(ReadTextFile(Writable(record)), "old");

    WriteTextFile(Writable("mainapp.txt"), "a\nno bar\n");
    EXPECT_EQ(Run("updater:UpdateGame('mainapp', 0)"), "complete mainapp");
    SetFault({"",
              {{"mainapp.txt", Body(fmt::format("x\nno bar\n{}| {} \r\n", record, Md5Hex(AsBytes("old"))))},
               {"mainapp.txt.txt", notFound}}});
    EXPECT_EQ(Run("updater:UpdateGame('mainapp', 0)"), "no update");
}

// Also the test of the worker for a thread sanitizer: it draws nothing.
TEST_F(ServerFaultTest, ACancelledJobReportsNothingAndTheNextWaitsForItsWorker) {
    // The worker stands still at the second loose file, until we read what it writes.
    const std::string gate = Writable("zooraw/pen 1.txt_.part");
    CreateFolder(Writable("zooraw"));
    ASSERT_EQ(mkfifo(gate.c_str(), S_IRWXU), 0);
    BeginRun("updater:DownloadSonApp('zoo', 1)");
    Await([this] { return FileExists(Writable("zooraw/pen 0.txt_")); });

    TakeLog();
    RunLua("updater:UpdateGame('zoo', 1)");
    Step(30);
    EXPECT_THAT(TakeLog(), Not(Contains(HasSubstr("CheckURL"))));
    std::ifstream(gate).ignore(std::numeric_limits<std::streamsize>::max());

    EXPECT_EQ(AwaitReports(), "complete zoo");
    EXPECT_EQ(Run("updater:UpdateGame('zoo', 1)"), "no update");
    EXPECT_THAT(ListFiles(Writable()), Not(Contains(EndsWith("_"))));
}

// What a job has staged goes with it, also when the run is killed: at the next start, or with the next job, whatever
// app it was for, and however little of the zips a power cut has left.
TEST_F(ServerFaultTest, WhatAKilledJobStagedGoesAtTheNextStartOrJob) {
    // Brings the writable folder back to what it held at that moment, as a run killed then would have left it.
    const auto restore = [this](const Files& killed) {
        std::filesystem::remove_all(Writable());
        for (const auto& [path, text] : killed) WriteTextFile(Writable(path), text);
    };
    const auto nothingStaged = [] { return Not(Contains(EndsWith("_"))); };
    // An update that the server holds at one file, killed once another is staged.
    const auto killUpdate = [&](const std::string& app, const std::string& held, const std::string& staged) {
        const Spoil hold = [](HttpResponse& response) { response = {.body = "held", .sendOnly = 1, .hang = true}; };
        SetFault({"", {{held, hold}}});
        BeginRun(fmt::format("updater:UpdateGame('{}', 1)", app));
        Await([&] { return FileExists(Writable(staged)); });
        const Files killed = ReadFolder(Writable());
        RunLua("updater:CancelDownload()");
        SetFault({});
        restore(killed);
    };

    // An install, stopped while it extracts its last zip, whose zips were then lost.
    const std::string gate = Writable("zooraw/pen 1.txt_.part");
    CreateFolder(Writable("zooraw"));
    ASSERT_EQ(mkfifo(gate.c_str(), S_IRWXU), 0);
    BeginRun("updater:DownloadSonApp('zoo', 1)");
    Await([this] { return FileExists(Writable("zooraw/pen 0.txt_")); });
    Files killed = ReadFolder(Writable());
    RunLua("updater:CancelDownload()");
    std::ifstream(gate).ignore(std::numeric_limits<std::streamsize>::max());
    ASSERT_EQ(Run("updater:UpdateGame('mainapp', 1)"), "no update");  // Once the worker is done.
    for (auto& [path, text] : killed) {
        if (path.ends_with(".zip")) text.assign(text.size(), '\0');
    }
    restore(killed);
    EXPECT_EQ(Run("updater:UpdateGame('mainapp', 1)"), "no update");
    EXPECT_THAT(ListFiles(Writable()), nothingStaged());

    // An update file by file, and the next one, which has a file fewer.
    ASSERT_EQ(Run("updater:DownloadSonApp('zoo', 1)"), "complete zoo");
    WriteZoo(2, "new");
    Publish();
    killUpdate("zoo", "zooraw/pen%200.txt", "zooraw/pen 1.txt_");
    std::filesystem::remove(work / "content/apps/zoo/raw/zooraw/pen 1.txt");
    WriteZoo(1, "newer");
    Publish();
    EXPECT_EQ(Run("updater:UpdateGame('zoo', 1)"), "complete zoo");
    EXPECT_THAT(ListFiles(Writable()), nothingStaged());

    // An update of the main app, and the next start, offline.
    WriteEdition("new");
    Publish();
    killUpdate("mainapp", record, "lua/lua.vantro3d_");
    options.contentServer.reset();
    Launch();
    EXPECT_THAT(ListFiles(Writable()), nothingStaged());
    EXPECT_EQ(RunningEdition(), "script old, record old");
}

TEST_F(ServerFaultTest, ACallbackMayCancelItsOwnJobOrStartAnother) {
    WriteEdition("new");
    Publish();
    for (const char* job : {"UpdateGame('mainapp', 1)", "DownloadSonApp('zoo', 1)"}) {
        const std::string list = ReadTextFile(Writable("mainapp.txt"));
        EXPECT_EQ(Run(fmt::format("updater.OnProgress = function() updater:UpdateGame('gone', 1) end updater:{}", job)),
                  "fail gone");
        EXPECT_EQ(ReadTextFile(Writable("mainapp.txt")), list);
        EXPECT_THAT(ListFiles(Writable()), Not(Contains(testing::AnyOf(EndsWith("_"), "zoo.txt"))));
    }
    EXPECT_EQ(Run("updater.OnFail = function() updater:DownloadSonApp('zoo', 1) end updater:UpdateGame('gone', 1)"),
              "complete zoo");
}

TEST_F(ServerFaultTest, SingleFilesComeSideBySideAndStayInsideTheWritableFolder) {
    Open("home");  // No probe has chosen a server, or a channel.
    Service<AppConst>().debugMode = true;
    SetFault({"", {{"zoo/cages.vantro3d", [](auto& response) { response.sendOnly = 1; }}}});
    WriteTextFile(Writable("kept"), "kept");
    SetGlobal("wholePath", Writable("whole"));
    RunLua(R"(
        heard, updater = {}, AppUpdateAndDownloader.Instance
        local function Get(name, from, to, isZip)
            local function Note(how) return function() heard[#heard + 1] = name .. how end end
            updater:DownloadAFile("zoo", from, to, nil, Note(" came"), Note(" failed"), isZip)
        end
        Get("no slash", "zoo.txt", "never")
        Get("one", "zooraw/pen 0.txt", "mine/one")
        Get("one again", "zooraw/pen 1.txt", "/mine/one")
        Get("zip", "/zoo.zip", "zip", true)
        Get("cut", "zoo/cages.vantro3d", "kept")
        Get("out", "zooraw/pen 0.txt", "../out")
        Get("up", "../1/zoo.txt", "up")
        updater:DownloadAFile("zoo", "zoo/zoo", wholePath))");
    Await([this] { return Eval<int>("#heard") == 6 && FileExists(Writable("whole")); });
    EXPECT_THAT(Eval<std::vector<std::string>>("heard"),
                testing::UnorderedElementsAre("one came", "one again came", "zip came", "cut failed", "out failed",
                                              "up failed"));
    EXPECT_EQ(ReadTextFile(Writable("mine/one")), "old");
    EXPECT_EQ(ReadTextFile(Writable("zip_")), ReadTextFile(tree + "/" + root + "zoo.zip"));
    EXPECT_EQ(ReadTextFile(Writable("kept")), "kept");
    EXPECT_THAT(ListFiles(dataFolder.Path()),
                Not(Contains(testing::AnyOf("files/kept_", "files/mine/one_", "files/zip", "out", "files/never"))));
}

TEST_F(ServerFaultTest, RemovingAnAppSparesThePlayersSlimesAndAllElse) {
    const Files players{{"glimvatraw/Configs/SlimeListConfig_User.json", "list"},
                        {"glimvatraw/SlimeDatas/__user_1.json", "mine"}};
    for (const auto& [path, text] : players) WriteTextFile(Writable(path), text);
    const Files before = ReadFolder(dataFolder.Path());
    RunLua(
        "for _, app in ipairs{'', '.', '..', '/', 'lua/', '../files'} do "
        "AppUpdateAndDownloader.Instance:DeleteApp(app) end");
    EXPECT_EQ(ReadFolder(dataFolder.Path()), before);

    RunLua("AppUpdateAndDownloader.Instance:DeleteApp('glimvat')");
    EXPECT_FALSE(FolderExists(Writable("glimvat")));
    EXPECT_THAT(ListFiles(Writable("glimvatraw")),
                ElementsAre("Configs/SlimeListConfig_User.json", "SlimeDatas/__user_1.json"));
}

TEST_F(ServerFaultTest, WithUpdatesSwitchedOffNothingIsAsked) {
    Service<AppConst>().updateMode = false;
    const size_t asked = server.Requests().size();
    EXPECT_EQ(Run("updater:UpdateGame('zoo', 1)"), "complete zoo");
    EXPECT_EQ(Run("updater:DownloadSonApp('zoo', 1)"), "fail zoo");
    EXPECT_THAT(TargetsFrom(asked), IsEmpty());
}

}  // namespace
}  // namespace vantro
