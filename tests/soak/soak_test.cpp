// The monkey plays until it has been everywhere. scripts/soak makes that a long run, through SOAK_FRAMES and SOAK_SEED.
#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/io/files.h"
#include "monkey.h"
#include "support/paths.h"

namespace vantro {
namespace {

// By then a monkey that has missed a milestone is not merely unlucky.
constexpr int mostFramesToGetEverywhere = 60'000;

// Text that is set but is no number makes `std::stoi` throw, before the test has an app.
int Setting(const char* variable, int usual) {
    const char* text = std::getenv(variable);
    return text ? std::stoi(text) : usual;
}

// The seed alone decides the device, so that it is enough to repeat a run. Seed 1 gives Desktop in
// English, seed 8 gives Android (8 % 3 = 2) in Chinese; the combinations repeat after 12 seeds.
Options DeviceFor(uint32_t seed, const std::string& dataFolder) {
    constexpr Platform platforms[] = {Platform::Ios, Platform::Desktop, Platform::Android};
    return {.packageFolder = BuildPath("package"),
            .dataFolder = dataFolder,
            .profile = {platforms[seed % std::size(platforms)], seed % 4 == 0 ? "zh_CN" : "en"},
            .screen = {270, 480},
            .seed = seed};
}

// `Milestones` also lists what has not been reached yet, with 0, and this relies on it.
bool HasBeenEverywhere(const WatchedApp& app) {
    return std::ranges::all_of(app.Milestones(), [](const auto& milestone) { return milestone.second > 0; });
}

TEST(Soak, AMonkeyGetsEverywhereAndBreaksNothing) {
    const int frames = Setting("SOAK_FRAMES", 0);
    const uint32_t seed = Setting("SOAK_SEED", 1);
    const TemporaryFolder dataFolder;
    WatchedApp app(DeviceFor(seed, dataFolder.Path()));
    Monkey monkey(app, seed);
    try {
        monkey.GoHome();
        // `SOAK_FRAMES` is a minimum: by default the run ends as soon as every milestone is met,
        // or at the limit; a longer setting plays on even when all are met.
        while (app.Frames() < frames || (!HasBeenEverywhere(app) && app.Frames() < mostFramesToGetEverywhere)) {
            monkey.Act();
            app.AuditSlimes();
        }
        monkey.GoHome();
        EXPECT_TRUE(HasBeenEverywhere(app));
    } catch (const std::exception& error) {
        const std::string picture = BuildPath(fmt::format("screenshots/soak_{}.png", seed));
        ADD_FAILURE() << fmt::format("{}\n{:7} {}\nSee {}", monkey.Trail(), app.Frames(), error.what(), picture);
        WriteFile(picture, EncodePng(app->Screenshot()));
    }
    fmt::print("Seed {}: {}\n", seed, app.Report());
}

}  // namespace
}  // namespace vantro
