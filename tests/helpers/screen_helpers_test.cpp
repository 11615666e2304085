/*
 * Covers the helpers that link the screen, the world, the UI and input, first without a scene and
 * then in a small one with a camera and a panel. Input is reported to the Input service and takes
 * effect with the next Step, so the tests step before they ask. Position, scale and size setters
 * are checked for leaving the other components alone. The last test calls helpers from Lua, where
 * arguments may be nil or left out.
 */
#include "core/util/screen_helpers.h"

#include <climits>

#include "core/util/custom_touch.h"
#include "core/util/input_util.h"
#include "core/util/pixel_area.h"
#include "core/util/pointer_triggers.h"
#include "core/util/transform_extension.h"
#include "engine/base/profile.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/texture2d.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_file.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/events/handlers.h"
#include "engine/ui/rect/rect_transform.h"
#include "support/lua.h"
#include "support/scene_queries.h"

namespace vantro {
namespace {

using enum TouchReport::Action;

class ScreenHelpersTest : public EngineTest {
protected:
    // 100 pixels to the unit, and a panel of 100 x 100 pixels in the middle of the screen.
    void BuildScene() {
        // An orthographic size of 4 is half the view's height, so 800 pixels cover 8 units, and
        // 400 pixels cover x from -2 to 2.
        Service<Screen>() = {400, 800};
        AddSceneObjects(R"({"objects": [
            {"name": "Eye", "tag": "MainCamera", "position": [0, 0, -10],
             "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 4}]},
            {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}],
             "children": [{"name": "Panel", "components": [{"type": "Image"}]}]}]})");
        Step();
    }

    // The centre of the 400 x 800 screen, where the panel lies.
    const Vector2 onPanel{200, 400};
    const Vector2 offPanel{10, 10};
    Input& input = Service<Input>();
};

TEST_F(ScreenHelpersTest, WithoutACameraOrAUiTheAnswersAreEmpty) {
    EXPECT_EQ(ScreenDeltaToWorld({5, 5}), Vector3(0));
    EXPECT_FALSE(IsWorldVectorInScreen({}));
    EXPECT_FALSE(IsWorldVectorOverGUI({}));
    EXPECT_FALSE(InputUtil::CheckMouseOnUI());
    // The flag makes CheckMouseOnUI true by itself, but IsPointerOverGameObject does not look at
    // it.
    InputUtil::IsOnUI() = true;
    EXPECT_TRUE(InputUtil::CheckMouseOnUI());
    EXPECT_FALSE(InputUtil::IsPointerOverGameObject());
}

TEST_F(ScreenHelpersTest, BetweenTheWorldAndTheScreen) {
    BuildScene();
    EXPECT_THAT(ScreenDeltaToWorld({100, -50}), IsNear(Vector3(1, -0.5f, 0), 1e-3));
    // A point exactly on the corner of the view still counts as inside.
    EXPECT_TRUE(IsWorldVectorInScreen({2, -4, 0}));
    EXPECT_FALSE(IsWorldVectorInScreen({2.01f, 0, 0}));
    // The panel reaches 50 pixels, or 0.5 units, to either side of the centre.
    EXPECT_TRUE(IsWorldVectorOverGUI({0.4f, 0, 0}));
    EXPECT_FALSE(IsWorldVectorOverGUI({0.6f, 0, 0}));

    Camera& camera = ComponentOn<Camera>("Eye");
    camera.rect = {0, 0, 1, 0.5f};
    PositionRectTransform(ComponentOn<RectTransform>("Panel"), {2, 4, 0}, &camera);
    EXPECT_THAT(ComponentOn<RectTransform>("Panel").AnchorMax(), IsNear(Vector2(0.75f, 0.625f), 1e-5));

    // The error ends with the name of the camera's object, so the one to correct can be found in
    // the scene.
    camera.orthographic = false;
    EXPECT_EQ(ErrorOf([] { ScreenDeltaToWorld({1, 1}); }), "Non orthographic camera not supported: Eye");

    // A dpi of 0 or above 1000 is not believed, and 10 points to the inch are used instead: 2
    // inches give 20. At 25 dpi they give 50.
    for (const auto& [dpi, points] : {std::pair(0, 20), {25, 50}, {1000, 2000}, {1001, 20}}) {
        Service<Screen>().dpi = dpi;
        EXPECT_EQ(InchesToScreenPoints(2), points);
    }
}

TEST_F(ScreenHelpersTest, ThePointerIsOnTheUiByTheMouseOrByAnyFinger) {
    BuildScene();
    const auto next = [&] {
        Step();
        return InputUtil::CheckMouseOnUI();
    };
    input.ReportMouse(onPanel);
    EXPECT_TRUE(next());
    // Taking the mouse away leaves the fingers as the sole pointers. The first is beside the panel
    // and stays down when the second lands on it, so one finger on the UI is enough.
    input.ReportMouse(std::nullopt);
    input.ReportTouch({0, Down, offPanel});
    EXPECT_FALSE(next());
    input.ReportTouch({1, Down, onPanel});
    EXPECT_TRUE(next());

    Canvas& canvas = ComponentOn<Canvas>("Canvas");
    // This form tests the given position against one canvas, whatever the reported pointers do.
    EXPECT_TRUE(InputUtil::IsPointerOverGameObject(canvas, onPanel));
    EXPECT_FALSE(InputUtil::IsPointerOverGameObject(canvas, offPanel));
    // A canvas without a raycaster cannot be asked, and the error names the component it needs.
    EXPECT_THAT(ErrorOf([&] { InputUtil::IsPointerOverGameObject(Spawn<Canvas>(), onPanel); }),
                HasSubstr("GraphicRaycaster"));
}

TEST_F(ScreenHelpersTest, TriggeredEventsReachTheObjectItselfInOrder) {
    struct Listener : Component, PointerEnterHandler, PointerDownHandler, PointerUpHandler {
        std::string heard;
        void OnPointerEnter(PointerEventData&) override { heard += "enter "; }
        void OnPointerDown(PointerEventData&) override { heard += "down "; }
        void OnPointerUp(PointerEventData&) override { heard += "up "; }
    };
    Listener& listener = Spawn<Listener>();
    TriggerPointerEnterDownUpEvents(&listener.GetGameObject());
    TriggerPointerUpEvent(&listener.GetGameObject());
    // The child has no handler and the event does not climb to its parent, so no second down is
    // heard.
    TriggerPointerDownEvent(&GameObject::New("Child", &listener.GetTransform()));
    EXPECT_EQ(listener.heard, "enter down up up ");
}

TEST_F(ScreenHelpersTest, PressureIsThatOfTheFingerAskedFor) {
    CustomTouch& touch = Spawn<CustomTouch>();
    // With no touch at all the pressure is 0; once some finger is down, an unknown id gives 1.
    EXPECT_EQ(touch.GetTouchPressureByPonitId(3), 0);
    input.ReportTouch({3, Down, {}, 0.25f});
    Step();
    EXPECT_EQ(touch.GetTouchPressureByPonitId(3), 0.25f);
    EXPECT_EQ(touch.GetTouchPressureByPonitId(4), 1);
}

TEST_F(ScreenHelpersTest, APixelAreaStopsAtTheTexturesEdge) {
    // Size is a radius: 1 around pixel 3, 3 paints 3 x 3 = 9. The position is cut towards zero, so
    // -0.9 becomes 0 and columns 0 and 1 with rows 6 and 7 make 4. A negative size paints nothing,
    // and the last case would overflow an int if its numbers were added unclamped.
    const std::tuple<Vector2, int, int> cases[] = {
        {{3.9f, 3.9f}, 1, 9}, {{-0.9f, 7}, 1, 4}, {{20, 3}, 2, 0}, {{3, 3}, -1, 0}, {{1e30f, 3}, INT_MAX, 64}};
    for (const auto& [position, size, painted] : cases) {
        const Ref<Texture2D> texture = Create<Texture2D>(8, 8);
        SetPixelArea(*texture, position, Color::white, size);
        EXPECT_EQ(std::ranges::count(texture->GetPixels(), Color::white), painted) << position.x;
    }
}

TEST_F(ScreenHelpersTest, SettingOneComponentKeepsTheOthers) {
    Transform& parent = GameObject::New("Parent").GetTransform();
    // The offset tells world setters from local ones: the same number lands in different places.
    parent.SetLocalPosition({10, 20, 30});
    RectTransform& rect = Spawn<RectTransform>("Rect", &parent);
    SetPosX(rect, 1);
    SetLocalPosZ(rect, 2);
    SetAnchoredPosY(rect, 3);
    SetLocalScaleY(rect, 4);
    SetHeight(rect, 5);
    // World x is 1 as set, local z 2 becomes 32, and anchored y 3 becomes 23. Width keeps its
    // default of 100.
    EXPECT_EQ(rect.Position(), Vector3(1, 23, 32));
    EXPECT_EQ(rect.LocalScale(), Vector3(1, 4, 1));
    EXPECT_EQ(rect.SizeDelta(), Vector2(100, 5));

    SetPosY(rect, 6);
    SetPosZ(rect, 7);
    SetLocalPosX(rect, 8);
    SetLocalScaleX(rect, 2);
    SetLocalScaleZ(rect, 3);
    SetWidth(rect, 9);
    EXPECT_EQ(rect.Position(), Vector3(18, 6, 7));
    EXPECT_EQ(rect.LocalScale(), Vector3(2, 4, 3));
    EXPECT_EQ(rect.SizeDelta(), Vector2(9, 5));

    SetLocalPosY(rect, 1);
    SetAnchoredPosX(rect, 2);
    // Local y 1 and anchored x 2 are again offset by the parent, while z keeps its world value of
    // 7.
    EXPECT_EQ(rect.Position(), Vector3(12, 21, 7));
}

TEST_F(ScreenHelpersTest, ScriptsMayLeaveArgumentsOutAndSeeChangesMadeInPlace) {
    // A frame rate of -1 falls back to referenceFPS, so 1 second at 2 frames leaves 0.5 * 0.5 and
    // gives 0.75. Intersect and Shuffle change the script's own objects. Sorting afterwards shows
    // that the shuffle lost or doubled no item; it could leave the order as it was once in 40320
    // times.
    RunLua(R"(
        local Rect, Vector3 = VantroEngine.Rect, VantroEngine.Vector3
        assert(GameUtils.SetV3xyz(Vector3(1, 2, 3), nil, 9) == Vector3(1, 9, 3))
        assert(GameUtils.ScaleRect(Rect(0, 0, 1, 2), 3).height == 6)
        assert(GameUtils.GetColorHSV(VantroEngine.Color(0, 0.5, 0.5, 1))[1] == 0.5)
        GameUtils.referenceFPS = 2
        assert(GameUtils.LerpTimeFactor(0.5, -1, 1) == 0.75)

        local backwards = Rect(2, 0, -2, 1)
        assert(MathUtil.Intersect(backwards, Rect(0, 0, 1, 1)) and backwards.x == 0)
        local list = {1, 2, 3, 4, 5, 6, 7, 8}
        GameUtils.Shuffle(list)
        assert(table.concat(list) ~= "12345678")
        table.sort(list)
        assert(table.concat(list) == "12345678")
        InputUtil.isOnUI = true
        assert(InputUtil.CheckMouseOnUI() and not InputUtil.IsPointerOverGameObject())
    )");
}

}  // namespace
}  // namespace vantro
