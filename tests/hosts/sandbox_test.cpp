#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/base/profile.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "engine/io/json.h"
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
        for (size_t axis = 0; axis < expected[i].size(); ++axis) {
            ASSERT_NEAR(points[i][axis].get<float>(), expected[i][axis].get<float>(), 1e-4f) << "vertex " << i;
        }
    }
}

// The value of each answer of `slime-drive` to these requests, in the sandbox.
Json Drive(const Json& requests) {
    std::string input;
    for (const Json& request : requests) input += request.dump() + "\n";
    const TemporaryFolder data;
    Process drive({BuildPath("bin/slime-drive"), "--scene", "sandbox", "--data-dir", data.Path()}, input);
    EXPECT_EQ(drive.Wait(), 0) << drive.Errors();

    Json values = Json::array();
    std::istringstream lines(drive.Output());
    for (std::string line; std::getline(lines, line);) {
        Json answer = ParseJson(line);
        EXPECT_TRUE(answer["ok"]) << line;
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
    const Json screenPoints = Drive(touches);

    std::string code = "local slime = SlimeImpl.SlimeCore.Instance ";
    for (const auto& [name, value] : motion["tunables"].items()) code += "slime." + name + " = " + value.dump() + " ";
    Json requests = Json::array({{{"op", "lua"}, {"code", code + "slime:Create()"}}});
    auto point = screenPoints.begin();
    for (const Json& frame : motion["frames"]) {
        for (Json touch : frame.value("touches", Json::array())) {
            touch.update({{"op", "touch"}, {"x", point->at(0)}, {"y", point->at(1)}});
            requests.push_back(touch);
            ++point;
        }
        requests.push_back({{"op", "step"}, {"draw", false}});
    }
    requests.push_back({{"op", "mesh"}, {"object", "Slime"}});

    const Json mesh = Drive(requests).back();
    ExpectPoints(mesh["vertices"], motion["vertices"]);
    if (motion.contains("uvs")) ExpectPoints(mesh["uvs"], motion["uvs"]);
}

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
    for (size_t i = 0; i < atRest.pixels.size(); ++i) changed += std::abs(atRest.pixels[i].g - dented.pixels[i].g) > 25;
    EXPECT_GT(changed, std::ssize(atRest.pixels) / 100);
}

TEST_F(SandboxTest, ItsButtonsApplyALookAndSaveItWithoutTouchingTheSlime) {
    Open("sandbox");
    Tap("ApplyButton");
    EXPECT_FLOAT_EQ(SlimeCore::Instance()->physicsSpeed, 0.45f);
    Pull(Locate("SaveButton"), Locate("SaveButton") + 1.0f);
    EXPECT_EQ(std::ranges::count_if(SlimeCore::Instance()->body.vecData, &VectorData::isCurrentlyFixed), 4 * 40);
    Release();

    const Json saved = ParseJson(ReadTextFile(Service<Folders>().writable + "/test/test.json"));
    EXPECT_FLOAT_EQ(saved["physicsSpeed"], 0.45f);
    EXPECT_EQ(saved["slimeMat1"]["name"], "Glossy");
}

TEST_F(SandboxTest, TheMiddleOfTheSlimeIsInSightAndClearOfButtonsOnAnyScreen) {
    Open("sandbox");
    for (const Screen& screen : {Screen{60, 300}, Screen{180, 400}, Screen{200, 200}, Screen{400, 60}}) {
        SCOPED_TRACE(screen.Aspect());
        Service<Screen>() = screen;
        Step();
        const Vector3 corner = Camera::Main()->WorldToViewportPoint({-2.5f, -2.5f, 0});
        EXPECT_GT(std::min(corner.x, corner.y), 0);
        // The buttons lie along the bottom edge, and are no higher than their distance from it.
        EXPECT_LT(2 * Locate("ApplyButton").y, corner.y * static_cast<float>(screen.height));
    }
}

TEST_F(SandboxTest, ItsButtonsTakeAThumbOnEveryScreen) {
    for (const Screen& screen : everyScreen) {
        options.screen = screen;
        Open("sandbox");
        ExpectEveryControlTakesAThumb(screen);
    }
}

}  // namespace
}  // namespace vantro
