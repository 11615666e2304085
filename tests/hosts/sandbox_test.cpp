/*
 * Tests the sandbox scene in two ways. ReferenceMotion runs the separate slime-drive program,
 * sends it requests as lines of JSON and compares the final mesh with recorded vertices.
 * SandboxTest opens the scene through the app fixture and checks dragging, the buttons and how the
 * sheet fits screens of many shapes.
 */
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/base/profile.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "engine/io/json.h"
#include "engine/ui/controls/button.h"
#include "slime/hosts/slime_core.h"
#include "support/app_test.h"
#include "support/lua.h"
#include "support/process.h"
#include "support/thumb_size.h"

namespace vantro {
namespace {

void ExpectPoints(const Json& points, const Json& expected) {
    ASSERT_EQ(points.size(), expected.size());
    for (size_t i = 0; i < points.size(); ++i) {
        // Only the axes that the expected point lists are compared, so a recording may leave out a
        // coordinate.
        for (size_t axis = 0; axis < expected[i].size(); ++axis) {
            ASSERT_NEAR(points[i][axis].get<float>(), expected[i][axis].get<float>(), 1e-4f) << "vertex " << i;
        }
    }
}

// The value of each answer of `slime-drive` to these requests, in the sandbox.
Json Drive(const Json& requests) {
    std::string input;
    // An undecorated dump has no line breaks, so one newline ends each request.
    for (const Json& request : requests) input += request.dump() + "\n";
    const TemporaryFolder data;
    Process drive({BuildPath("bin/slime-drive"), "--scene", "sandbox", "--data-dir", data.Path()}, input);
    EXPECT_EQ(drive.Wait(), 0) << drive.Errors();

    Json values = Json::array();
    std::istringstream lines(drive.Output());
    for (std::string line; std::getline(lines, line);) {
        Json answer = ParseJson(line);
        EXPECT_TRUE(answer["ok"]) << line;
        // Answers keep the order of the requests; callers match them by position.
        values.push_back(answer["value"]);
    }
    return values;
}

// Each file has a slime's tunables, the touches of each frame, and where its vertices must be after the last one.
class ReferenceMotion : public testing::TestWithParam<std::string> {};

TEST_P(ReferenceMotion, IsReproducedFromOutside) {
    const Json motion = ParseJson(ReadTextFile(SourcePath("tests/data/soft-body/" + GetParam() + ".json")));
    Json touches = Json::array();
    for (const Json& frame : motion["frames"]) {
        for (const Json& touch : frame.value("touches", Json::array())) {
            touches.push_back({{"op", "screen_point"}, {"world", {touch["x"], touch["y"], 0}}});
        }
    }
    // A first run only turns world positions into screen points, because touches are sent in
    // screen coordinates. The second run opens the same scene, so the points still hold there.
    const Json screenPoints = Drive(touches);

    std::string code = "local slime = SlimeImpl.SlimeCore.Instance ";
    // A tunable physicsSpeed of 0.45 adds "slime.physicsSpeed = 0.45 ". Numbers and booleans are
    // written alike in JSON and Lua. Create comes after all the assignments, so the build uses
    // them.
    for (const auto& [name, value] : motion["tunables"].items()) code += "slime." + name + " = " + value.dump() + " ";
    Json requests = Json::array({{{"op", "lua"}, {"code", code + "slime:Create()"}}});
    // Advances once per touch, in the same nested order as the loop that asked for the points; a
    // touch skipped in one loop alone would shift all later ones.
    auto point = screenPoints.begin();
    for (const Json& frame : motion["frames"]) {
        for (Json touch : frame.value("touches", Json::array())) {
            // Replaces the world x and y with the screen point and leaves the other recorded keys
            // in place.
            touch.update({{"op", "touch"}, {"x", point->at(0)}, {"y", point->at(1)}});
            requests.push_back(touch);
            ++point;
        }
        requests.push_back({{"op", "step"}, {"draw", false}});
    }
    requests.push_back({{"op", "mesh"}, {"object", "Slime"}});

    // The mesh request is the last one, so its answer is at the back.
    const Json mesh = Drive(requests).back();
    ExpectPoints(mesh["vertices"], motion["vertices"]);
    if (motion.contains("uvs")) ExpectPoints(mesh["uvs"], motion["uvs"]);
}

// The values serve both as file names and as test names, so they must keep to characters that
// GoogleTest allows in a name.
INSTANTIATE_TEST_SUITE_P(Sandbox, ReferenceMotion, testing::Values("settle", "drag", "flick"),
                         [](const auto& test) { return test.param; });

using SandboxTest = AppTest;

TEST_F(SandboxTest, ADragShowsOnTheScreen) {
    Open("sandbox");
    const Bitmap atRest = Screenshot();
    const Vector2 middle = Locate("Slime");
    Pull(middle - 30.0f, middle);
    const Bitmap dented = Screenshot("sandbox_drag");

    int changed = 0;
    // A pixel counts when its green differs by more than 25, which passes over slight shading
    // noise; more than one pixel in a hundred has to change.
    for (size_t i = 0; i < atRest.pixels.size(); ++i) changed += std::abs(atRest.pixels[i].g - dented.pixels[i].g) > 25;
    EXPECT_GT(changed, std::ssize(atRest.pixels) / 100);
}

TEST_F(SandboxTest, ItsButtonsApplyALookAndSaveItWithoutTouchingTheSlime) {
    Open("sandbox");
    Tap("ApplyButton");
    EXPECT_FLOAT_EQ(SlimeCore::Instance()->physicsSpeed, 0.45f);
    Pull(Locate("SaveButton"), Locate("SaveButton") + 1.0f);
    // The outer ring of 41 by 41 vertices has 4 * 40 = 160. Finding just these fixed while the
    // finger is down on the button shows that the touch did not grab the slime.
    EXPECT_EQ(std::ranges::count_if(SlimeCore::Instance()->body.vecData, &VectorData::isCurrentlyFixed), 4 * 40);
    // Lifting the finger completes the press, so the saved file is read only after this.
    Release();

    const Json saved = ParseJson(ReadTextFile(Service<Folders>().writable + "/test/test.json"));
    EXPECT_FLOAT_EQ(saved["physicsSpeed"], 0.45f);
    EXPECT_EQ(saved["slimeMat1"]["name"], "Glossy");
}

// The middle of the sheet is always in sight and clear of the buttons; where the screen's shape allows it, the sheet
// fills the screen.
TEST_F(SandboxTest, TheSheetFillsTheScreenAndItsMiddleStaysInSightClearOfTheButtons) {
    Open("sandbox");
    struct Case {
        Screen screen;
        bool filled;
    };
    // The sheet is 10 units across and its middle 5 must stay visible, so it can fill the screen
    // only at aspects from 0.5 to 2. 540 by 960 is 0.5625 and fills; 720 by 1600 is 0.45 and does
    // not.
    for (const auto& [screen, filled] :
         {Case{{540, 960}, true}, Case{{1536, 2048}, true}, Case{{960, 540}, true}, Case{{200, 200}, true},
          Case{{720, 1600}, false}, Case{{60, 300}, false}, Case{{400, 60}, false}}) {
        SCOPED_TRACE(screen.Aspect());
        Service<Screen>() = screen;
        Step();
        const Camera& camera = *Camera::Main();
        const Vector3 low = camera.WorldToViewportPoint({-2.5f, -2.5f, 0});
        const Vector3 high = camera.WorldToViewportPoint({2.5f, 2.5f, 0});
        EXPECT_GE(std::min(low.x, low.y), 0);
        EXPECT_LE(std::max(high.x, high.y), 1);

        const Vector3 screenLow = camera.ViewportToWorldPoint({0, 0, 0});
        // The sheet ends at -5, and the extra 0.001 allows for rounding.
        EXPECT_EQ(std::min(screenLow.x, screenLow.y) >= -5.001f, filled) << screenLow.x << ", " << screenLow.y;

        const Vector2 pixels(static_cast<float>(screen.width), static_cast<float>(screen.height));
        const Rect middle = Rect::FromCorners(Vector2(low) * pixels, Vector2(high) * pixels);
        for (const char* button : {"ApplyButton", "SaveButton"}) {
            const Rect area = WorldArea(ComponentOn<Button>(button));
            // Two rectangles are apart when they are separated along either axis; sharing an edge
            // still counts as apart.
            const bool apart = area.Max().x <= middle.x || area.x >= middle.Max().x || area.Max().y <= middle.y ||
                               area.y >= middle.Max().y;
            EXPECT_TRUE(apart) << button;
        }
    }
}

// On a phone too long for the sheet, a backdrop behind it fills what the camera sees past its edges.
TEST_F(SandboxTest, ABackdropFillsTheScreenBeyondTheSheet) {
    for (const Screen& screen : {Screen{720, 1600}, Screen{640, 1386}, Screen{400, 60}}) {
        options.screen = screen;
        Open("sandbox");
        const Camera& camera = *Camera::Main();
        const Vector3 corner = camera.ViewportToWorldPoint({0, 0, 0});
        // Makes sure that the sheet leaves a gap, since otherwise the count below would be zero
        // without any backdrop.
        ASSERT_LT(std::min(corner.x, corner.y), -5.001f) << "the camera sees past the sheet";
        const Color32 background = ToColor32(camera.backgroundColor);
        const Bitmap picture = Screenshot(fmt::format("sandbox_{}x{}", screen.width, screen.height));
        int bare = 0;
        // Counts exact matches with the camera's clear colour, which show through only where
        // nothing was drawn.
        for (const Color32& pixel : picture.pixels) bare += pixel == background;
        EXPECT_EQ(bare, 0) << screen.width << "x" << screen.height;
    }
}

TEST_F(SandboxTest, ItsButtonsTakeAThumbOnEveryScreen) {
    for (const Screen& screen : everyScreen) {
        // Set before Open, so that the scene starts on this screen.
        options.screen = screen;
        Open("sandbox");
        ExpectEveryControlTakesAThumb(screen);
    }
}

}  // namespace
}  // namespace vantro
