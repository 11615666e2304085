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
#include "launcher/update/installed_apps.h"
#include "launcher/update/side_file.h"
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

    // With the empty folders of the player's slime files and icons, which no install may take away.
    void WritePlayersFiles() {
        for (const char* path :
             {"glimvatraw/Configs/SlimeListConfig_User.json", "glimvatraw/SlimeDatas/__user_1.json", "data.db"}) {
            WriteTextFile(Writable(path), "mine");
        }
        for (const char* folder : {"Slimes", "Icons"}) CreateFolder(Writable(folder));
    }

    // With a side file that agrees with the list as the fault leaves it, so that the list is refused for what it names.
    Fault SignedList(Fault fault, const std::string& list) const {
        const Spoil spoil = fault.objects.at(list);
        const std::string published = tree + "/" + root + list;
        fault.objects[SideFileName(list)] = [spoil, published](HttpResponse& response) {
            HttpResponse listed{.body = ReadTextFile(published)};
            spoil(listed);
            response = {200, fmt::format("{}|{}", Md5Hex(AsBytes(listed.body)), listed.body.size())};
        };
        return fault;
    }

    // The list names these paths too, and the server gives other bytes for each, wherever the request lands.
    Fault Claims(std::string name, const std::string& list, const std::vector<std::string>& paths) const {
        Fault fault{std::move(name), {}};
        std::string lines;
        for (const std::string& path : paths) {
            lines += fmt::format("{}|{}\n", path, Md5Hex(AsBytes("evil")));
            fault.objects[std::filesystem::path(path).lexically_normal()] = [](HttpResponse& response) {
                response = {200, "evil"};
            };
        }
        fault.objects[list] = Append(lines);
        return SignedList(std::move(fault), list);
    }

    // The published zip with files more, which the list names too, and a side file that agrees. A name that ends in
    // "/" is a folder, which no list names.
    Fault FilesMore(std::string name, const std::string& zip, const std::vector<std::string>& paths) const {
        const ZipReader published(tree + "/" + root + zip);
        FileSet files;
        for (const std::string& entry : published.Names()) files[entry] = published.Read(entry);
        std::string lines;
        for (const std::string& path : paths) {
            if (path.ends_with('/')) {
                files[path] = {};
                continue;
            }
            files[path] = Bytes{'e', 'v', 'i', 'l'};
            lines += fmt::format("{}|{}\n", path, Md5Hex(AsBytes("evil")));
        }
        Fault fault = SignedZip(std::move(name), std::string(AsText(WriteZip(files))), zip);
        fault.objects["zoo.txt"] = Append(lines);
        return SignedList(std::move(fault), "zoo.txt");
    }
    Fault OneFileMore(std::string name, const std::string& zip, const std::string& path) const {
        return FilesMore(std::move(name), zip, {path});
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
        SignedList({"a path upwards", {{"mainapp.txt", Append("../evil" + listed)}}}, "mainapp.txt"),
        SignedList({"an absolute path", {{"mainapp.txt", Append(dataFolder / "evil" + listed)}}}, "mainapp.txt"),
        SignedList({"a path through a link", {{"mainapp.txt", Append("door/evil" + listed)}}}, "mainapp.txt"),
        SignedList({"a folder in the way",
                    {{"mainapp.txt", Append("lua" + listed)},
                     {"lua",
                      [](auto& it) {
                          it = {200, "evil"};
                      }}}},
                   "mainapp.txt"),
        SignedList(
            {"a file named as another's temporary", {{"mainapp.txt", Append("twin" + listed + "twin_" + listed)}}},
            "mainapp.txt"),
        Claims("the player's slime file", "mainapp.txt", {"Slimes/__user_1.slm"}),
        Claims("the player's icon", "mainapp.txt", {"Icons/gold.jpg"}),
        Claims("the player's shelf and preferences", "mainapp.txt",
               {"glimvatraw/Configs/SlimeListConfig_User.json", "preferences.json"}),
        Claims("the player's preferences by another name", "mainapp.txt", {"./preferences.json"}),
        Claims("the player's shelf by another name", "mainapp.txt", {"glimvatraw//Configs/SlimeListConfig_User.json"}),
        Claims("the scripts' store", "mainapp.txt", {"data.db"}),
        Claims("the scripts' store's journal", "mainapp.txt", {"data.db-journal"}),
        Claims("a sub-app's list", "mainapp.txt", {"park.txt"}),
        Claims("a sub-app's file", "mainapp.txt", {"park/park"}),
        Claims("a new file in a sub-app's folder", "mainapp.txt", {"parkraw/extra.txt"}),
        Claims("the commit's journal", "mainapp.txt", {".moves"}),
        Claims("a name that differs from another only in case", "mainapp.txt", {"LUA/lua.vantro3d"}),
        Claims("two names that differ only in normal form", "mainapp.txt", {"glimvat/\u00e9", "glimvat/e\u0301"})};
    faults.push_back({"a list cut short", {{"mainapp.txt", CutShort(1)}}});
    for (const char* object : {record, "mainapp.txt"}) std::ranges::copy(TransferFaults(object), back_inserter(faults));
    // Without a side file, the list is taken as it comes, as from a tree packed before there were such files.
    std::ranges::copy(TransferFaults("mainapp.txt.txt") | std::views::drop(1), back_inserter(faults));
    ASSERT_EQ(Run("updater:DownloadSonApp('park', 1)"), "complete park");
    WritePlayersFiles();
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
        OneFileMore("the player's preferences by another name", "zooraw.zip", "./preferences.json"),
        OneFileMore("the player's list of slimes by another name", "zoo.zip",
                    "glimvatraw//Configs/SlimeListConfig_User.json"),
        OneFileMore("the scripts' store", "zooraw.zip", "data.db"),
        OneFileMore("the scripts' store by another name", "zooraw.zip", "./data.db"),
        OneFileMore("the scripts' store's journal", "zooraw.zip", "data.db-journal"),
        OneFileMore("a new file in another sub-app's raw folder", "zooraw.zip", "parkraw/extra.txt"),
        OneFileMore("a new file in another sub-app's folder", "zoo.zip", "park/extra"),
        OneFileMore("a new file in the main app's folder", "zoo.zip", "glimvat/extra"),
        OneFileMore("a new script bundle", "zoolua.zip", "lua/lua_evil.vantro3d"),
        OneFileMore("a new file in the main app's raw folder", "zooraw.zip", "mainappraw/Textures/New.png"),
        OneFileMore("an icon that the picture lookup would prefer", "zooraw.zip", "Icons/gold.jpg"),
        OneFileMore("a slime file", "zooraw.zip", "Slimes/gold.slm"),
        OneFileMore("the configuration", "zooraw.zip", "config.json"),
        OneFileMore("a scene", "zooraw.zip", "scenes/home.json"),
        OneFileMore("a folder in another sub-app's folder", "zoo.zip", "park/newdir/"),
        OneFileMore("a list that would make an app of the script folder", "zooraw.zip", "lua.txt"),
        OneFileMore("another sub-app's list", "zooraw.zip", "park.txt"),
        OneFileMore("its own list", "zooraw.zip", "zoo.txt"),
        OneFileMore("a name that differs from another only in case", "zooraw.zip", "zooraw/PEN 0.txt"),
        FilesMore("two names that differ only in normal form", "zooraw.zip", {"zooraw/\u00e9", "zooraw/e\u0301"}),
        {"a zip that goes on past its size",
         {{"zooraw.zip",
           [](auto& response) {
               response.body += std::string(1 << 20, 'x');
               response.announceLength = false;
               response.hang = true;
           }}}},
        {"no list", {{"zoo.txt", notFound}}},
        {"a list cut short", {{"zoo.txt", CutShort(1)}}},
        SignedList({"a hostile list", {{"zoo.txt", Append("../evil|0\n")}}}, "zoo.txt")};
    std::ranges::copy(TransferFaults("zooraw.zip"), back_inserter(faults));

    ASSERT_EQ(Run("updater:DownloadSonApp('park', 1)"), "complete park");
    WritePlayersFiles();
    const std::string install = "updater:DownloadSonApp('zoo', 1)";
    file_faults::TakeFlushed();
    ExpectEachToFail(faults, install, "fail zoo");
    EXPECT_THAT(file_faults::TakeFlushed(), Not(Contains(HasSubstr("zooraw/new")))) << "An unlisted file was extracted";
    EXPECT_FALSE(Eval<bool>("updater:IsAppIsInstalled('zoo')"));
    ExpectEachToFail({{}}, "updater:DownloadSonApp('../1/zoo', 1)", "fail ../1/zoo");

    SetFault({"", {{"zooraw.zip.txt", notFound}}});
    EXPECT_EQ(Run(install), "complete zoo");
    ExpectEachToFail({Claims("an update that claims the main app's script", "zoo.txt", {"lua/lua.vantro3d"}),
                      Claims("an update that claims the player's preferences", "zoo.txt", {"preferences.json"}),
                      Claims("an update that claims the scripts' store", "zoo.txt", {"./data.db"}),
                      Claims("an update that adds to another's folder", "zoo.txt", {"park/extra"}),
                      Claims("an update that adds a script bundle", "zoo.txt", {"lua/lua_evil.vantro3d"})},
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

// A removal takes an installed sub-app's list, folders, zips, temporaries and script bundle, and nothing else: not the
// player's files among them, not what a killed install of it left elsewhere, and nothing at all for any other name.
TEST_F(ServerFaultTest, RemovingAnAppTakesExactlyWhatAnInstalledSubAppOwns) {
    WritePlayersFiles();
    const Files before = FilesAndFolders(dataFolder.Path());
    ASSERT_EQ(Run("updater:DownloadSonApp('park', 1)"), "complete park");
    const Files withPark = FilesAndFolders(dataFolder.Path());
    ASSERT_EQ(Run("updater:DownloadSonApp('zoo', 1)"), "complete zoo");
    WriteTextFile(Writable("zooraw/__user_2.json"), "mine");
    WriteTextFile(Writable(".apps"), ReadTextFile(Writable(".apps")) + "..\n../files\n");  // Names of no app.
    const Files installed = FilesAndFolders(dataFolder.Path());
    RunLua(
        "for _, app in ipairs{'', '.', '..', '/', 'lua/', '../files', 'parkraw', 'lua', 'glimvat', 'glimvatraw', "
        "'mainapp', 'mainappraw', 'Slimes', 'PARK', 'Zoo', 'zooraw', 'zoo/'} do updater:DeleteApp(app) end");
    EXPECT_EQ(FilesAndFolders(dataFolder.Path()), installed);

    // An install of a newer zoo was killed before its commit.
    for (const char* ending : subAppZipEndings) {
        const std::string zip = std::string("zoo") + ending;
        WriteFile(Writable(zip), ReadFile(tree + "/" + root + zip));
        for (const std::string& name : ZipReader(Writable(zip)).Names()) WriteTextFile(Writable(name + "_"), "new");
    }
    WriteTextFile(Writable("zoo.txt_"), "new");
    WriteTextFile(Writable(".apps_"), "park\nzoo\n");
    RunLua("updater:DeleteApp('zoo')");
    Files expected = withPark;
    expected["files/zooraw/__user_2.json"] = Md5Hex(AsBytes("mine"));
    expected["files/zooraw/"] = "";
    EXPECT_EQ(FilesAndFolders(dataFolder.Path()), expected);
    EXPECT_FALSE(Eval<bool>("updater:IsAppIsInstalled('zoo')"));
    RunLua("updater:DeleteApp('park')");
    expected = before;
    expected["files/zooraw/__user_2.json"] = Md5Hex(AsBytes("mine"));
    expected["files/zooraw/"] = "";
    EXPECT_EQ(FilesAndFolders(dataFolder.Path()), expected);
}

// What an install that was killed has left, from a server that put more in its zip than it may: the next job takes the
// zip and the temporaries, and of the folders only those of the app's own.
TEST_F(ServerFaultTest, TheLeftoversOfAKilledInstallGoWithoutThePlayersFolders) {
    WritePlayersFiles();
    const Files before = FilesAndFolders(dataFolder.Path());
    const std::map<std::string, std::string> entries{
        {"Slimes/a.slm", "a"}, {"Icons/a.jpg", "a"}, {"zooraw/new/a.txt", "a"}};
    WriteTextFile(Writable("zooraw.zip"), ZipOfTexts(entries));
    for (const auto& [name, text] : entries) WriteTextFile(Writable(name + "_"), text);
    SetFault({"", {{"zoo.zip.txt", notFound}}});
    EXPECT_EQ(Run("updater:DownloadSonApp('zoo', 1)"), "fail zoo");
    EXPECT_EQ(FilesAndFolders(dataFolder.Path()), before);
}

// Whoever plants a list makes no app of its name, nor owns what it names; nor does a server make one of another's
// folder.
TEST_F(ServerFaultTest, AnAppIsInstalledOnlyByItsOwnInstall) {
    ASSERT_EQ(Run("updater:DownloadSonApp('park', 1)"), "complete park");
    WriteTextFile(Writable("lua.txt"), fmt::format("park/park|{}\n", Md5Hex(ReadFile(Writable("park/park")))));
    EXPECT_FALSE(Eval<bool>("updater:IsAppIsInstalled('lua')"));
    const Files planted = FilesAndFolders(dataFolder.Path());
    RunLua("updater:DeleteApp('lua')");
    EXPECT_EQ(FilesAndFolders(dataFolder.Path()), planted);
    WriteContent("apps/park/bundles/park/gates/a.txt", "new gate");
    Publish();
    EXPECT_EQ(Run("updater:UpdateGame('park', 1)"), "complete park");
    EXPECT_TRUE(Eval<bool>("updater:IsAppIsInstalled('park')"));

    // Its folder would be park's raw one. The packer would not publish both at once.
    std::filesystem::remove_all(work / "content/apps/park");
    WriteContent("apps/parkraw/bundles/parkraw/swings/a.txt", "swing");
    Publish();
    ExpectEachToFail({{}}, "updater:DownloadSonApp('parkraw', 1)", "fail parkraw");
    ExpectEachToFail({{}}, "updater:UpdateGame('parkraw', 1)", "fail parkraw");
}

// What a commit that died after its journal leaves, in this run: its temporaries, and the journal that names them.
// The next job, or a removal, first completes it, whether or not it then fails itself.
TEST_F(ServerFaultTest, ACommitCutShortIsCompletedBeforeTheNextJobOrRemoval) {
    ASSERT_EQ(Run("updater:DownloadSonApp('park', 1)"), "complete park");
    const auto cutShort = [this](const std::string& edition) {
        WriteTextFile(Writable(record) + "_", edition);
        WriteTextFile(Writable(".moves"), std::string(record) + "\n");
    };
    cutShort("newer");
    SetFault({"", {{"mainapp.txt", notFound}}});
    EXPECT_EQ(Run("updater:UpdateGame('mainapp', -1)"), "fail mainapp, complete mainapp");
    EXPECT_EQ(ReadTextFile(Writable(record)), "newer");
    EXPECT_FALSE(FileExists(Writable(".moves")));

    cutShort("newest");
    RunLua("updater:DeleteApp('park')");
    EXPECT_EQ(ReadTextFile(Writable(record)), "newest");
    EXPECT_FALSE(FileExists(Writable(".moves")));
    EXPECT_FALSE(FolderExists(Writable("park")));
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
