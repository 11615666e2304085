// What flushing every file and folder to the disk costs the player: a slime saved, and the first run's unpacking, each
// against the same work on a disk that never waits for its writes to land.
#include "comparison.h"
#include "engine/base/engine.h"
#include "engine/io/folders.h"
#include "launcher/update/staged_files.h"
#include "slime/collection/slime_saves.h"
#include "slime/collection/user_slime_list.h"
#include "support/home_test.h"
#include "support/passing_disk.h"

namespace vantro {
namespace {

// The real disk, but for the flushes, which it skips.
class UnflushedDisk final : public PassingDisk {
public:
    bool FlushFile(const std::string&) override { return true; }
    bool FlushFolder(const std::string&) override { return true; }
};

class Home : public HomeTest {
public:
    Home() { Open("home"); }
    void TestBody() override {}
    using HomeTest::Slime;
};

void SaveSlime(benchmark::State& state, bool flushed) {
    Home home;
    UnflushedDisk unflushed;
    const DiskSwap swap = UseDisk(flushed ? RealDisk() : unflushed);
    for (auto _ : state) {
        SaveAsNewSlime(home.Slime(), "mine");
        state.PauseTiming();
        DeleteUserSlime(home.Slime().createElement->elementData);
        state.ResumeTiming();
    }
}

// The three packaged zips into the writable folder, as on a first run.
void Unpack(benchmark::State& state, bool flushed) {
    UnflushedDisk unflushed;
    const DiskSwap swap = UseDisk(flushed ? RealDisk() : unflushed);
    const std::string package = BuildPath("package");
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<TemporaryFolder> data(std::in_place);
        Engine engine;
        engine.Provide<Folders>(package, data->Path());
        state.ResumeTiming();

        StagedFiles staged;
        for (const char* zip : {"lua.zip", "mainapp.zip", "mainappraw.zip"}) staged.Extract(package + "/" + zip);
        staged.Commit();

        state.PauseTiming();
        data.reset();
        state.ResumeTiming();
    }
}

BENCHMARK_CAPTURE(SaveSlime, Flushed, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SaveSlime, Unflushed, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Unpack, Flushed, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Unpack, Unflushed, false)->Unit(benchmark::kMillisecond);
// Reported only: the cost depends on the disk far more than on the code.
const Comparison save("SaveSlime/Flushed", "SaveSlime/Unflushed");
const Comparison unpack("Unpack/Flushed", "Unpack/Unflushed");

}  // namespace
}  // namespace vantro
