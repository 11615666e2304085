/*
 * Checks how things are placed on the screen, and the maths that scripts use for it. The fitting
 * tests build a small scene of a camera, a canvas and a scaled layer from JSON, then compare
 * anchors in C++ with what the Lua functions return. The maths test runs wholly in Lua, where a
 * failed `assert` ends it.
 */
#include "activities/sprites/screen_anchor.h"
#include "activities/sprites/screen_fitting.h"
#include "engine/base/profile.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_file.h"
#include "support/lua.h"

namespace vantro {
namespace {

// The camera sees 7.2 by 12.8 units around (1, 2).
class FittingTest : public EngineTest {
protected:
    FittingTest() {
        AddSceneObjects(R"({"objects": [
            {"name": "Camera", "tag": "MainCamera", "position": [1, 2, -10], "components": [
                {"type": "Camera", "orthographic": true},
                {"type": "Native2dCamera2DSetting", "designWidth": 720, "designHeight": 1000}]},
            {"name": "Canvas", "components": [
                {"type": "Canvas", "renderMode": "ScreenSpaceCamera", "worldCamera": "/Camera"},
                {"type": "CanvasScaler"}]},
            {"name": "Layer", "components": [{"type": "Native2DLayerScaler", "referenceCanvas": "/Canvas"}]}]})");
    }

    static Transform& Get(std::string_view name) { return Service<Scene>().Require(name).GetTransform(); }
};

TEST_F(FittingTest, AnchorsAndScriptsFindTheNinePlacesOfTheScreen) {
    // Half the view to each side of the camera: the right edge is at 1 + 3.6 = 4.6 and the top at
    // 2 + 6.4 = 8.4.
    const std::tuple<const char*, const char*, Vector2> places[] = {
        {"CENTER", "Center", {1, 2}},
        {"TOP", "TopCenter", {1, 8.4f}},
        {"BOTTOM", "BottomCenter", {1, -4.4f}},
        {"LEFT", "MiddleLeft", {-2.6f, 2}},
        {"RIGHT", "MiddleRight", {4.6f, 2}},
        {"TOP_LEFT", "TopLeft", {-2.6f, 8.4f}},
        {"TOP_RIGHT", "TopRight", {4.6f, 8.4f}},
        {"BOTTOM_LEFT", "BottomLeft", {-2.6f, -4.4f}},
        {"BOTTOM_RIGHT", "BottomRight", {4.6f, -4.4f}},
    };
    for (const auto& [position, getter, expected] : places) {
        auto& anchor = Spawn<Native2dAnchor>("Pin", &Get("Layer"));
        // Taken from Lua by name, which also checks that scripts see the same values as C++.
        anchor.position = Eval<Native2dAnchor::Position>(fmt::format("Native2dAnchor.Position.{}", position));
        // An anchor may move its object across the screen but must leave the depth alone.
        anchor.GetTransform().SetLocalPosition({0, 0, 3});
        Step();
        EXPECT_THAT(Vector2(anchor.GetTransform().Position()), IsNear(expected, 1e-3)) << position;
        EXPECT_EQ(anchor.GetTransform().LocalPosition().z, 3);
        EXPECT_THAT(Eval<Vector2>(fmt::format("Native2dScreenUtil.GetScreen{}()", getter)), IsNear(expected, 1e-3));
    }
    // The expected sizes are less the camera's own x and y: 6.2 and 10.8.
    EXPECT_NEAR(Eval<float>("Native2dScreenUtil.GetScreenWidth()"), 7.2 - 1, 1e-3);
    EXPECT_NEAR(Eval<float>("Native2dScreenUtil.GetScreenHeight()"), 12.8 - 2, 1e-3);
    EXPECT_NEAR(Get("Layer").LocalScale().x, 720.0 / 1080, 1e-4);
}

TEST_F(FittingTest, AnAnchorKeepsFollowingOnlyWhenAskedOrInTheEditor) {
    auto& anchor = Spawn<Native2dAnchor>();
    anchor.position = Native2dAnchor::Position::Right;
    // Moves the camera first and then runs two frames, so that an anchor that follows has had time
    // to do so.
    const auto xWithCameraAt = [&](float x) {
        Get("Camera").SetPosition({x, 0, -10});
        Step(2);
        return anchor.GetTransform().Position().x;
    };
    EXPECT_NEAR(xWithCameraAt(0), 3.6, 1e-3);
    // Placed once, the anchor stays at 3.6 though the camera has gone to 10. With `updateAlways`
    // it moves on to 13.6.
    EXPECT_NEAR(xWithCameraAt(10), 3.6, 1e-3);
    anchor.updateAlways = true;
    EXPECT_NEAR(xWithCameraAt(10), 13.6, 1e-3);

    anchor.updateAlways = false;
    anchor.canvas = AsRect(&Get("Canvas"));
    Service<Profile>().platform = Platform::Editor;
    // With a canvas set, the expected place is 3.6 plus a hundredth of the camera's 20, not the
    // 23.6 of an anchor that follows the camera outright.
    EXPECT_NEAR(xWithCameraAt(20), 3.6 + 0.2, 1e-3);
}

using MathsTest = EngineTest;

TEST_F(MathsTest, MatricesChainInPlaceAndCurvesPassThroughTheirAnchors) {
    // The shift (1, 2) is turned to (-2, 1) and then scaled to (-4, 3), and each call returns the
    // matrix itself. The curve takes each end followed by its handle: halfway, y is (0 + 3 * 4 + 3
    // * 4 + 0) / 8... that is, 24 / 8 = 3. The last case has z evenly spaced at 0, 1, 2, 3, so t =
    // 2 gives 6: t is not held to 1.
    RunLua(R"(
        local V2, V3 = VantroEngine.Vector2, VantroEngine.Vector3
        local function show(m) return ("%.0f %.0f %.0f %.0f"):format(m.b, m.c, m.tx, m.ty) end
        local m = Matrix2D()
        assert(m:Translate(1, 2):Rotate(math.pi / 2):Scale(2, 3) == m)
        assert(show(m) == "1 -1 -4 3" and math.abs(m.a) < 1e-6, show(m))
        assert(show(m:Identity()) == "0 0 0 0" and m.d == 1)

        local function at(t) return BesizerUtil.GetBezierPoint(V2(0, 0), V2(0, 4), V2(8, 0), V2(8, 4), t) end
        assert(at(0) == V2(0, 0) and at(0.5) == V2(4, 3) and at(1) == V2(8, 0))
        assert(BesizerUtil.GetBezierPoint3D(V3.zero, V3(0, 0, 1), V3(0, 0, 3), V3(0, 0, 2), 2).z == 6))");
}

}  // namespace
}  // namespace vantro
