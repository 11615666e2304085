// What the player waits for after a tap on the shelf, in frames of play: a change with the frame that first shows it,
// on average over some of the built-in slimes.
#include "comparison.h"
#include "engine/graphics/screen_target.h"
#include "support/home_test.h"

namespace vantro {
namespace {

class Home : public HomeTest {
public:
    Home() {
        options.screen = {};
        Open("home");
        DrawFrame();
    }

    void DrawFrame() {
        app->Step(1, frameTime, true);
        ScreenTarget().Read({0, 0, 1, 1});  // Waits for the picture.
    }

    void ChangeTo(const char* name) {
        Slime().OnChangeSlime(name);
        StepUntil([] { return !Slime().IsChangeInProgress(); });
        DrawFrame();
        TakeLog();
    }

private:
    void TestBody() override {}
};

void SlimeChangeAndFrame(benchmark::State& state) {
    constexpr const char* names[] = {"galaxy", "foam", "doughnut", "_default"};
    Home home;
    while (state.KeepRunningBatch(std::size(names))) {
        for (const char* name : names) home.ChangeTo(name);
    }
}

void HomeFrame(benchmark::State& state) {
    Home home;
    for (auto _ : state) home.DrawFrame();
}

BENCHMARK(SlimeChangeAndFrame);
BENCHMARK(HomeFrame);
const Comparison change("SlimeChangeAndFrame", "HomeFrame");

}  // namespace
}  // namespace vantro
