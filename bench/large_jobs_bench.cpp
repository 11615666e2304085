// The longest frame of an install or an update of a sub-app with a hundred thousand files, and of an update whose list
// is 50 MB: none may hold the screen for longer than a phone lets an app keep it waiting.
#include <chrono>
#include <map>
#include <mutex>

#include "comparison.h"
#include "core/lua/app_const.h"
#include "engine/base/digest.h"
#include "engine/base/encoding.h"
#include "engine/io/zip.h"
#include "launcher/update/app_update_and_downloader.h"
#include "support/app_test.h"
#include "support/http_server.h"

namespace vantro {
namespace {

using WallClock = std::chrono::steady_clock;

constexpr int manyFiles = 100'000;
constexpr size_t largeList = 50 << 20;
constexpr char root[] = "/ios/test/1/";  // Where a desktop looks in test mode.

// A sub-app "big" on a server that holds it in memory.
class BigApp {
public:
    explicit BigApp(int files, bool sound = true) {
        FileSet lua{{"lua/lua_big.vantro3d", Bytes{'l'}}};
        FileSet bundles{{"big/big", Bytes{'b'}}};
        FileSet raw;
        for (int i = 0; i < files; ++i) {
            const std::string text = std::to_string(i);
            raw[fmt::format("bigraw/{}/{}.txt", i % 100, i)] = Bytes(text.begin(), text.end());
        }
        std::string list;
        for (const FileSet* set : {&lua, &bundles, &raw}) {
            for (const auto& [path, bytes] : *set) list += fmt::format("{}|{}\n", path, Md5Hex(bytes));
        }
        if (!sound) list += "bigraw/missing.txt|" + Md5Hex(AsBytes("none")) + "\n";
        Publish("biglua.zip", std::string(AsText(WriteZip(lua))));
        Publish("big.zip", std::string(AsText(WriteZip(bundles))));
        Publish("bigraw.zip", std::string(AsText(WriteZip(raw))));
        Publish("big.txt", list);
    }

    // A list of about `size` bytes that names files that are not there: long paths in many folders.
    static BigApp WithListOf(size_t size) {
        BigApp app(0);
        std::string list;
        const std::string digest = Md5Hex(AsBytes("none"));
        for (int i = 0; list.size() < size; ++i) {
            list += fmt::format("bigraw/{}/{}{}.txt|{}\n", i % 1000, std::string(400, 'n'), i, digest);
        }
        app.Publish("big.txt", list);
        return app;
    }

    HttpResponse Serve(const HttpRequest& request) const {
        const std::string path = PercentDecode(request.target.substr(0, request.target.find('?')));
        const auto found = objects_.find(path);
        if (found == objects_.end()) return {.status = 404};
        return {.body = found->second};
    }

private:
    void Publish(const std::string& name, const std::string& body) {
        objects_[root + name] = body;
        objects_[root + name + ".txt"] = fmt::format("{}|{}", Md5Hex(AsBytes(body)), body.size());
    }

    std::map<std::string, std::string> objects_;
};

class Toy : public AppTest {
public:
    explicit Toy(const BigApp& big) : server_([&big](const HttpRequest& request) { return big.Serve(request); }) {
        options.contentServer = server_.Url();
        Open("home");
        Service<AppConst>().debugMode = true;
        Service<AppConst>().updateMode = true;
    }
    void TestBody() override {}

    // Runs the job to its report; gives the longest frame in milliseconds.
    double LongestFrame(const std::function<void(AppUpdateAndDownloader&)>& job, std::string& report) {
        AppUpdateAndDownloader& updater = AppUpdateAndDownloader::Instance();
        report.clear();
        // The first report: an update that fails goes on to `OnComplete`.
        updater.OnComplete = [&](const std::string&) { report = report.empty() ? "complete" : report; };
        updater.OnFail = [&](const std::string&) { report = "fail"; };
        updater.OnNoUpdate = [&] { report = "no update"; };
        job(updater);
        std::chrono::duration<double, std::milli> longest{};
        while (report.empty()) {
            const WallClock::time_point start = WallClock::now();
            Step();
            longest = std::max<decltype(longest)>(longest, WallClock::now() - start);
        }
        Step(10);
        updater.ClearCallbacks();
        return longest.count();
    }

private:
    HttpServer server_;
};

void Measure(benchmark::State& state, Toy& toy, const std::function<void(AppUpdateAndDownloader&)>& job,
             const std::string& expected) {
    double longest = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        std::string report;
        longest = std::max(longest, toy.LongestFrame(job, report));
        if (report != expected) state.SkipWithError(("The job ended with " + report).c_str());
    }
    state.counters["longestFrameMs"] = longest;
}

void Install(AppUpdateAndDownloader& updater) {
    updater.DownloadSonApp("big", 1);
}

void Update(AppUpdateAndDownloader& updater) {
    updater.UpdateGame("big", 1);
}

void InstallOf100000(benchmark::State& state, bool sound) {
    const BigApp big(manyFiles, sound);
    Toy toy(big);
    Measure(state, toy, Install, sound ? "complete" : "fail");
}

// With all in place, every file's digest is taken.
void UpdateOf100000(benchmark::State& state) {
    const BigApp big(manyFiles);
    Toy toy(big);
    std::string report;
    toy.LongestFrame(Install, report);
    Measure(state, toy, Update, "no update");
}

// It names far more than 30 files that are missing, so it is installed from its zips, which do not hold them.
void UpdateWithListOf50MB(benchmark::State& state) {
    const BigApp big = BigApp::WithListOf(largeList);
    Toy toy(big);
    Measure(state, toy, Update, "fail");
}

// Once each: an install of so many files takes a minute.
BENCHMARK_CAPTURE(InstallOf100000, Listed, true)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(InstallOf100000, Failing, false)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);
BENCHMARK(UpdateOf100000)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);
BENCHMARK(UpdateWithListOf50MB)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);
constexpr double mostFrameMs = 100;  // Well below the five seconds after which a phone offers to close the app.
const Budget listed("InstallOf100000/Listed", mostFrameMs, "longestFrameMs");
const Budget failing("InstallOf100000/Failing", mostFrameMs, "longestFrameMs");
const Budget current("UpdateOf100000", mostFrameMs, "longestFrameMs");
const Budget large("UpdateWithListOf50MB", mostFrameMs, "longestFrameMs");

}  // namespace
}  // namespace vantro
