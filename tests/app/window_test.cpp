// The toy in a real window, on a display server of the test's own, played with the mouse and the keyboard.
#include "engine/platform/window.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/app.h"
#include "engine/audio/audio_listener.h"
#include "engine/graphics/screen_target.h"
#include "slime/hosts/slime_core.h"
#include "support/engine_test.h"
#include "support/process.h"
#include "support/scratch_package.h"
#include "x_window.h"

namespace vantro {
namespace {

// Starts a display server for each test. The toy runs either in the test's own process, once
// window is set, or as a child; Eventually serves both.
class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        // Xvfb picks a free display number and writes it with a line break to its standard output,
        // so the line break shows that the number is complete.
        ASSERT_TRUE(Eventually([&] { return server.Output().ends_with('\n'); })) << server.Errors();
        setenv("DISPLAY", fmt::format(":{}", std::stoi(server.Output())).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        // Whatever sound card the machine has, the toy finds none.
        setenv("ALSOFT_DRIVERS", "none", 1);
    }

    // The other processes live by the wall clock, so the test has to as well.
    bool Eventually(const std::function<bool()>& holds) {
        using namespace std::chrono_literals;
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        // The condition is asked once before each frame, and no frame runs between its success and
        // the return, so it may gather what each single frame brought.
        while (!holds()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            if (window) {
                open = window->RunFrame();
            } else {
                std::this_thread::sleep_for(20ms);
            }
        }
        return true;
    }

    // The id of the toy's window, once it is up.
    std::string FindWindow() {
        Process search({"timeout", "30", "xdotool", "search", "--sync", "--onlyvisible", "--name", "^Slime$"});
        if (search.Wait() != 0) throw Error("No window came up");
        return std::to_string(std::stoul(search.Output()));
    }

    // xdotool can end before the toy has handled the event, so callers wait with Eventually before
    // they check its effect.
    static void Do(std::vector<std::string> action) {
        action.insert(action.begin(), "xdotool");
        Process xdotool(action);
        EXPECT_EQ(xdotool.Wait(), 0) << xdotool.Errors();
    }

    TemporaryFolder folder;
    Process server{{"Xvfb", "-displayfd", "1", "-screen", "0", "800x600x24", "-nolisten", "tcp", "-noreset"}};
    Window* window = nullptr;  // When the toy runs in the test's own process, where its insides can be seen.
    bool open = true;
};

TEST_F(WindowTest, TheMouseDragsTheSlimeAndLeftShiftShakesIt) {
    App app({.packageFolder = BuildPath("package"),
             .dataFolder = folder.Path(),
             .screen = {180, 320},
             .scene = "sandbox",
             .seed = 1});
    // From here on Eventually runs frames instead of sleeping.
    window = &Window::Open("Slime");
    app.OpenFirstScene();
    const std::string id = FindWindow();
    const XWindow outside(std::stoul(id));
    SlimeCore& slime = *SlimeCore::Instance();
    slime.audioSlimeMove->SetClip(Create<AudioClip>(DecodeSound(AsBytes(ToneFile(1)))));
    const Input& input = Service<Input>();
    // Called only after the wait below, as the mesh may not exist or have vertices until frames
    // have run.
    const auto middle = [&] { return slime.mesh->Vertices()[slime.mesh->VertexCount() / 2]; };
    ASSERT_TRUE(Eventually([&] { return slime.mesh && slime.mesh->VertexCount() > 0; }));

    Do({"windowfocus", id, "mousemove", "--window", id, "90", "160", "mousedown", "1"});
    ASSERT_TRUE(Eventually([&] { return input.PrimaryPointer().held && Service<AudioListener>().Level() > 0.001f; }));
    const Vector3 pressed = middle();
    for (int step = 1; step <= 10; ++step) {
        Do({"mousemove_relative", "--", "2", "-2"});
        // The display counts y downwards and the toy upwards, so -2 raises the pointer by 2. The
        // press at 160 is 159.5 in the toy's window of height 320; after step 3 the pointer is at
        // 165.5, which gives 6. Waiting each time spreads the drag over several frames.
        ASSERT_TRUE(Eventually([&] { return RoundToInt(input.PrimaryPointer().position.y - 159.5f) == 2 * step; }));
    }
    EXPECT_GT(middle().x - pressed.x, 0.1f);
    EXPECT_GT(middle().y - pressed.y, 0.1f);
    Do({"mouseup", "1"});
    EXPECT_TRUE(Eventually([&] { return !input.PrimaryPointer().held; }));

    // The speed must first settle near 0.2, so that the rise above 0.3 shows the shift key at
    // work.
    slime.physicsSpeed = 0.2f;
    ASSERT_TRUE(Eventually([&] { return slime.body.currentPhysicsSpeed < 0.21f; }));
    Do({"keydown", "Shift_L"});
    EXPECT_TRUE(Eventually([&] { return slime.body.currentPhysicsSpeed > 0.3f; }));
    Do({"keyup", "Shift_L", "key", "a", "BackSpace", "Delete", "Left", "Right", "Home", "End", "shift+Left", "Return"});
    std::string typed;
    // Typing holds one frame's keystrokes, so each call adds them to the string. The numbers
    // follow the order of the keys pressed: 0 is BackSpace, 2 is Left, ^2 is Left with shift and 6
    // is Return.
    const auto take = [&] {
        for (const Keystroke& keystroke : input.Typing())
            typed += keystroke.key ? fmt::format("<{}{}>", keystroke.shift ? "^" : "", static_cast<int>(*keystroke.key))
                                   : keystroke.text;
        return typed == "a<0><1><2><3><4><5><^2><6>";
    };
    EXPECT_TRUE(Eventually(take)) << typed;

    Do({"windowsize", id, "300", "200"});
    EXPECT_TRUE(
        Eventually([&] { return CaptureScreen().width == 300 && outside.Picture().pixels == CaptureScreen().pixels; }));

    outside.AskToClose();
    EXPECT_TRUE(Eventually([&] { return !open; }));
}

TEST_F(WindowTest, TheProgramShowsTheSlimeAndClosesWithoutAWord) {
    Process toy({BuildPath("bin/slime"), "--scene", "sandbox", "--size", "180x320", "--data-dir", folder.Path()});
    const XWindow outside(std::stoul(FindWindow()));
    // window stays null here, so Eventually only sleeps while the child draws.
    EXPECT_TRUE(Eventually([&] { return outside.Picture().At(90, 160) != Color32{0, 0, 0, 255}; }));
    EXPECT_EQ(outside.Picture().width, 180);
    outside.AskToClose();
    EXPECT_EQ(toy.Wait(), 0);
    EXPECT_EQ(toy.Output() + toy.Errors(), "");
}

// The usual 540x960 would not fit the test's display of 800x600: the top row and the shelf would be cut.
TEST_F(WindowTest, WithoutASizeTheWindowIsTheLargestOfThePhonesShapeThatTheDisplayHolds) {
    Process toy({BuildPath("bin/slime"), "--scene", "sandbox", "--data-dir", folder.Path()});
    const XWindow outside(std::stoul(FindWindow()));
    const Bitmap picture = outside.Picture();
    // The shape of 540x960 is 9 to 16. 37 times that is 333x592, while 38 times would be 608 high,
    // over the display's 600.
    EXPECT_EQ(picture.width, 333);
    EXPECT_EQ(picture.height, 592);
    outside.AskToClose();
    EXPECT_EQ(toy.Wait(), 0);
}

}  // namespace
}  // namespace vantro
