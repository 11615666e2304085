// Whole frames of the home screen at 540 x 960, each with the wait for its picture.
#include <chrono>
#include <cmath>

#include "comparison.h"
#include "slime/collection/slime_catalogue.h"
#include "support/home_test.h"

namespace vantro {
namespace {

constexpr double frameMilliseconds = 1000.0 / Slimer::frameRate;

class Home : public HomeTest {
public:
    Home() {
        options.screen = {};
        Open("home");
        RunFrame();
    }

    void RunFrame(bool draw = true) { app->Step(1, frameMilliseconds / 1000, draw); }

    void ChangeTo(const std::string& name) {
        Slime().OnChangeSlime(name);
        StepUntil([] { return !Slime().IsChangeInProgress(); });
        RunFrame();
        TakeLog();
    }

    // One finger circles, and stays down between calls.
    void StirFrame(bool draw) {
        const float angle = static_cast<float>(stirred_) / 4;
        app->Touch(0, stirred_++ == 0 ? TouchReport::Action::Down : TouchReport::Action::Move,
                   Vector2(270, 480) + 130.0f * Vector2(std::cos(angle), std::sin(angle)));
        RunFrame(draw);
    }

    // The built-in slime whose frames take longest, drawn or not.
    std::string FindHeaviest(bool draw) {
        std::pair<Duration, std::string> heaviest;
        for (const auto& element : Slime().GetGameObject().RequireComponent<SlimeCatalogue>().BuiltInSlimes()) {
            ChangeTo(element->Name());
            heaviest = std::max(heaviest, {TimeQuickestFrame(draw), element->Name()});
        }
        return heaviest.second;
    }

private:
    using Duration = std::chrono::steady_clock::duration;

    Duration TimeQuickestFrame(bool draw) {
        Duration quickest = Duration::max();
        for (int frame = 0; frame < 8; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            StirFrame(draw);
            quickest = std::min(quickest, std::chrono::steady_clock::now() - start);
        }
        return quickest;
    }

    void TestBody() override {}

    int stirred_ = 0;
};

// What the player waits for after a tap on the shelf: a change with the frame that first shows it.
void SlimeChangeAndFrame(benchmark::State& state) {
    constexpr const char* names[] = {"galaxy", "foam", "doughnut", "_default"};
    Home home;
    while (state.KeepRunningBatch(std::size(names))) {
        for (const char* name : names) home.ChangeTo(name);
    }
}

void HomeFrame(benchmark::State& state) {
    Home home;
    for (auto _ : state) home.RunFrame();
}

void StirHeaviest(benchmark::State& state, bool draw) {
    Home home;
    const std::string name = home.FindHeaviest(draw);
    state.SetLabel(name);
    home.ChangeTo(name);
    for (auto _ : state) home.StirFrame(draw);
}

BENCHMARK(SlimeChangeAndFrame);
BENCHMARK(HomeFrame);
// Its CPU column is the work of all the render threads, which tells something even on a busy machine.
BENCHMARK_CAPTURE(StirHeaviest, Drawn, true)->MeasureProcessCPUTime()->Iterations(2 * Slimer::frameRate);
BENCHMARK_CAPTURE(StirHeaviest, Undrawn, false)->Iterations(10 * Slimer::frameRate);
const Comparison change("SlimeChangeAndFrame", "HomeFrame");
const Budget frame("StirHeaviest/Drawn", frameMilliseconds);
const Budget allButDrawing("StirHeaviest/Undrawn", frameMilliseconds / 10);

}  // namespace
}  // namespace vantro
