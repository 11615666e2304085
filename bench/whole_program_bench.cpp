// What only a process of its own can show: how long a start takes, with the loading of libraries and the compiling of
// shaders, and how much memory a run needs at most.
#include <algorithm>
#include <chrono>

#include <nlohmann/json.hpp>

#include "app/harness.h"
#include "comparison.h"
#include "engine/base/error.h"
#include "engine/base/parse.h"
#include "engine/io/files.h"
#include "support/process.h"

namespace vantro {
namespace {

using Json = nlohmann::json;
using Requests = std::vector<Json>;

Json Frames(int count) {
    return {{"op", "step"}, {"frames", count}};
}

Json Lua(const std::string& code) {
    return {{"op", "lua"}, {"code", code}};
}

void AddDrag(Requests& requests, int frames) {
    for (int frame = 0; frame <= frames; ++frame) {
        const char* phase = frame == 0 ? "down" : (frame == frames ? "up" : "move");
        requests.push_back({{"op", "touch"}, {"id", 0}, {"phase", phase}, {"x", 200 + 12 * frame}, {"y", 480}});
        requests.push_back(Frames(1));
    }
}

// The value of each answer.
std::vector<Json> Drive(const TemporaryFolder& data, const Requests& requests) {
    std::string input;
    for (const Json& request : requests) input += request.dump() + '\n';
    Process drive({BuildPath("bin/slime-drive"), "--data-dir", data.Path()}, input);
    if (drive.Wait() != 0 || !drive.Errors().empty()) throw Error("slime-drive failed: {}", drive.Errors());

    std::vector<Json> values;
    const std::string output = drive.Output();
    for (const std::string_view line : Split(Trim(output), '\n')) {
        const Json answer = Json::parse(line);
        if (answer.at("ok") != true) throw Error("slime-drive answered {}", line);
        values.push_back(answer.value("value", Json()));
    }
    return values;
}

int CountLaunchFrames(const TemporaryFolder& data) {
    const Json frame = {{"op", "step"}, {"draw", false}};
    return static_cast<int>(std::ranges::count(Drive(data, Requests(600, frame)), "launch"));
}

// Until a finger has stirred the slime and that is on the screen. It is an upper bound: the time for which the launch
// screen animates is added to all the work, though in a window the two overlap.
void LaterStart(benchmark::State& state) {
    const TemporaryFolder data;
    CountLaunchFrames(data);  // The first start, which unpacks.
    const int launchFrames = CountLaunchFrames(data);

    Requests requests{Frames(launchFrames + 1)};
    AddDrag(requests, 2);
    requests.resize(requests.size() - 2);
    requests.push_back({{"op", "screenshot"}, {"path", data / "slime.png"}});
    requests.push_back(
        Lua("return VantroEngine.GameObject.Find('/Slime'):GetComponent('SlimerStatus').isFingerActive"));

    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (Drive(data, requests).back().at(0) != true) throw Error("The slime did not feel the finger");
        const std::chrono::duration<double> work = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(work.count() + launchFrames * Harness::frameTime);
    }
    state.counters["launch frames"] = launchFrames;
}

// A first start, then every built-in slime and every activity under a finger.
void PeakMemory(benchmark::State& state) {
    Requests requests{Frames(120), Lua("slime = require('Home/Slime').New()")};
    const auto visit = [&](const std::string& code) {
        requests.insert(requests.end(), {Lua(code), Frames(5)});
        AddDrag(requests, 5);
    };
    for (const std::string& file : ListFiles(SourcePath("content/raw/glimvatraw/SlimeDatas"))) {
        if (!file.starts_with("__")) visit(fmt::format("slime:ChangeTo('{}')", file.substr(0, file.find('.'))));
    }
    for (const char* activity : {"ColorizeSlime", "GuessingGame", "MonsterSlime"}) {
        visit(fmt::format("slime.object:GetComponent('{}'):SendMessageToSelf('Init')", activity));
        visit("slime:ReturnToChosen()");
    }
    requests.push_back(Lua("return io.open('/proc/self/status'):read('*a'):match('VmHWM:%s*(%d+) kB') / 1024"));

    for (auto _ : state) state.counters["MB"] = Drive(TemporaryFolder(), requests).back().at(0).get<double>();
}

BENCHMARK(LaterStart)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PeakMemory)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);
const Budget start("LaterStart", 1500);
const Budget memory("PeakMemory", 300, "MB");

}  // namespace
}  // namespace vantro
