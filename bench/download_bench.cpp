// A large zip must stream to disk with memory flat, and about as fast as the curl command fetches it.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "comparison.h"
#include "engine/base/engine.h"
#include "engine/base/error.h"
#include "engine/io/files.h"
#include "launcher/download/single_streaming_web_request.h"
#include "support/nginx.h"

namespace vantro {
namespace {

using WallClock = std::chrono::steady_clock;

constexpr size_t megabyte = 1 << 20;
constexpr size_t zipSize = 200 * megabyte;
constexpr double mostGrowthInMegabytes = 16;

// Nothing looks inside the zip, so it is all zeros.
struct Host {
    Host() {
        WriteTextFile(folder / "big.zip", "");
        std::filesystem::resize_file(folder / "big.zip", zipSize);
    }

    // Outside the measurement, as deleting takes a while.
    void CheckAndDeleteCopy(benchmark::State& state) const {
        state.PauseTiming();
        if (std::filesystem::file_size(copy) != zipSize) throw Error("The download is not whole");
        std::filesystem::remove(copy);
        state.ResumeTiming();
    }

    TemporaryFolder folder;
    Nginx nginx{folder.Path()};
    std::string url = nginx.Url() + "big.zip";
    std::string copy = folder / "copy.zip";
};

double ResidentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * getpagesize() / megabyte;
}

void CurlCommand(benchmark::State& state) {
    const Host host;
    for ([[maybe_unused]] const auto iteration : state) {
        Process({"curl", "--silent", "--noproxy", "*", "--output", host.copy, host.url}).Wait();
        host.CheckAndDeleteCopy(state);
    }
}

// Polled once a frame. A poll takes only a part of a frame, so at a fixed frame rate that part bounds the speed.
void StreamZip(benchmark::State& state, std::chrono::microseconds frameTime) {
    const Host host;
    Engine engine;
    const double memoryBefore = ResidentMegabytes();
    double growth = 0;
    std::chrono::duration<double, std::milli> longestPoll{};
    for ([[maybe_unused]] const auto iteration : state) {
        SingleStreamingWebRequest request(host.url, host.copy, 0);
        for (bool waiting = true; waiting;) {
            const WallClock::time_point start = WallClock::now();
            waiting = request.KeepWaiting();
            longestPoll = std::max<decltype(longestPoll)>(longestPoll, WallClock::now() - start);
            growth = std::max(growth, ResidentMegabytes() - memoryBefore);
            std::this_thread::sleep_until(start + frameTime);
        }
        host.CheckAndDeleteCopy(state);
    }
    state.counters["grownMB"] = growth;
    state.counters["longestPollMs"] = longestPoll.count();
    if (growth > mostGrowthInMegabytes) state.SkipWithError("Memory grew with the download");
}

BENCHMARK(CurlCommand)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StreamZip, Unpaced, std::chrono::microseconds(0))->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StreamZip, At60Fps, std::chrono::microseconds(16'667))->Iterations(1)->Unit(benchmark::kMillisecond);
const Comparison unpaced("StreamZip/Unpaced", "CurlCommand", 1.5);
const Comparison paced("StreamZip/At60Fps", "CurlCommand", 1.5);

}  // namespace
}  // namespace vantro
