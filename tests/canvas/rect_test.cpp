/*
 * Checks the geometry under the canvas: anchors and offsets, the scale of the root canvas, and the
 * way between screen points and local ones. Most tests set up a rectangle and compare its area in
 * the world with numbers worked out by hand, then change one thing and compare again. The last two
 * ask whether a point hits a graphic, through different cameras and below masks and groups.
 */
#include "canvas/canvas_test.h"
#include "engine/graphics/camera.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/canvas_scaler.h"
#include "engine/ui/graphic/mask.h"
#include "engine/ui/rect/screen_points.h"

namespace vantro {
namespace {

using RectTest = CanvasTest;

TEST_F(RectTest, AnchoredChildrenFollowTheirParent) {
    Image& parent = Add<Image>({10, 20, 40, 40});
    RectTransform& bar = RectOf(Add<Image>({}, &parent));
    bar.SetAnchorMin({0, 1});
    bar.SetAnchorMax({1, 1});
    // Both anchors lie on the parent's top edge, which runs from x = 10 to 50 at y = 60. The
    // offsets make that 15 to 45 and 50 to 60, and the bar follows when the parent grows.
    bar.SetOffsetMin({5, -10});
    bar.SetOffsetMax({-5, 0});
    EXPECT_EQ(WorldArea(bar), (Rect{15, 50, 30, 10}));

    RectOf(parent).SetOffsetMax({90, 80});
    EXPECT_EQ(WorldArea(bar), (Rect{15, 70, 70, 10}));
    EXPECT_EQ(WorldArea(Instantiate(bar.GetGameObject(), bar.Parent()).GetTransform()), WorldArea(bar));

    // A value that is not finite is refused as a whole: the valid height of 1 is not taken either,
    // and the bar stays 10 high.
    bar.SetSizeDelta({NAN, 1});
    bar.SetAnchoredPosition({0, INFINITY});
    EXPECT_EQ(WorldArea(bar), (Rect{15, 70, 70, 10}));
}

TEST_F(RectTest, KeepsItsPlaceInTheWorldUnderANewParent) {
    Image& piece = Add<Image>({5, 5, 10, 10}, &Add<Image>({10, 20, 40, 40}));
    piece.GetTransform().SetParent(&canvas.GetTransform());
    EXPECT_EQ(WorldArea(piece), (Rect{15, 25, 10, 10}));
    // The position is that of the centre, (15 + 5, 25 + 5), now measured from the canvas's corner.
    EXPECT_EQ(RectOf(piece).AnchoredPosition(), Vector2(20, 30));
}

TEST_F(RectTest, AScalerSizesTheRootCanvas) {
    auto& scaler = canvas.GetGameObject().AddComponent<CanvasScaler>();
    scaler.referenceResolution = {100, 100};
    Service<Screen>() = {200, 800};
    using enum ScreenMatchMode;
    // The screen is 2 times as wide and 8 times as high as the reference. Expand takes the smaller
    // ratio and Shrink the larger. A match of 0 takes the width's, and 0.5 gives the geometric
    // mean, sqrt(2 * 8) = 4, not 5.
    const std::tuple<ScreenMatchMode, float, float> cases[] = {
        {Expand, 0, 2}, {Shrink, 0, 8}, {MatchWidthOrHeight, 0, 2}, {MatchWidthOrHeight, 0.5f, 4}};
    for (const auto& [mode, match, scale] : cases) {
        scaler.screenMatchMode = mode;
        scaler.matchWidthOrHeight = match;
        Step();
        EXPECT_EQ(RectOf(canvas).GetRect().Size(), Vector2(200, 800) / scale);
        // Whatever the scale, the canvas still covers the whole screen.
        EXPECT_EQ(WorldArea(canvas), (Rect{0, 0, 200, 800}));
    }
    // A reference without a size gives no ratio, so the scale falls back to 1.
    scaler.referenceResolution = {0, 0};
    Step();
    EXPECT_EQ(canvas.ScaleFactor(), 1);
}

TEST_F(RectTest, AScalerMayTurnItsReferenceWithTheScreen) {
    auto& scaler = canvas.GetGameObject().AddComponent<CanvasScaler>();
    scaler.referenceResolution = {1080, 1920};
    // The smaller ratio sets the scale. Unturned, 540 / 1920 = 0.28125 makes the canvas 960 /
    // 0.28125 = 3413.3 wide. Turned to 1920 by 1080, the same screen has a scale of 0.5.
    const std::tuple<bool, Screen, Vector2> cases[] = {{false, {960, 540}, {3413.3f, 1920}},
                                                       {true, {960, 540}, {1920, 1080}},
                                                       {true, {540, 960}, {1080, 1920}},
                                                       {true, {1536, 2048}, {1440, 1920}}};
    for (const auto& [turn, screen, size] : cases) {
        scaler.turnWithScreen = turn;
        Service<Screen>() = screen;
        Step();
        EXPECT_THAT(RectOf(canvas).GetRect().Size(), IsNear(size, 0.1f)) << turn << " " << screen.width;
    }
}

TEST_F(RectTest, ScreenPointsMeanTheSameThroughAnyCamera) {
    Camera& camera = Spawn<Camera>();
    // Moved and turned, so that mistaking world coordinates for screen ones would show in the
    // results.
    camera.GetTransform().SetPosition({3, 4, -5});
    camera.GetTransform().SetEulerAngles({20, 30, 0});
    canvas.worldCamera = &camera;
    canvas.planeDistance = 10;
    Image& box = AddBox({10, 20, 40, 20}, red);
    box.GetTransform().SetLocalEulerAngles({0, 0, 90});

    for (const auto& [mode, orthographic] : {std::pair(RenderMode::ScreenSpaceOverlay, false),
                                             {RenderMode::ScreenSpaceCamera, false},
                                             {RenderMode::ScreenSpaceCamera, true}}) {
        canvas.renderMode = mode;
        camera.orthographic = orthographic;
        // Turned by 90 degrees about (30, 30), the box covers x 20 to 40 and y 10 to 50. The point
        // (45, 30) would be inside only if the turn were ignored.
        EXPECT_EQ(ColorsAt({{30, 48}, {30, 52}, {45, 30}}), "F00 000 000");
        Camera* through = canvas.EventCamera();
        // The point lies 15 above the centre on the screen, which is 15 along the box's own x axis
        // after the turn.
        EXPECT_THAT(ScreenPointToLocalPoint(RectOf(box), {30, 45}, through).value(), IsNear(Vector2(15, 0), 0.05f));
        EXPECT_THAT(WorldToScreenPoint(box.GetTransform().Position(), through), IsNear(Vector2(30, 30), 0.05f));
        EXPECT_TRUE(box.Raycast({30, 48}, through));
        EXPECT_FALSE(box.Raycast({45, 30}, through));
    }
}

TEST_F(RectTest, FiltersAboveAGraphicRefuseHitsUpToASortingCanvas) {
    Mask& mask = Add<Mask>({0, 0, 50, 100});
    auto& group = mask.GetGameObject().AddComponent<CanvasGroup>();
    Image& box = Add<Image>({0, 0, 100, 100}, &mask);
    // Both points are in the box, but the mask ends at x = 50, so it refuses the second.
    const auto hits = [&] { return std::pair(box.Raycast({25, 50}, nullptr), box.Raycast({75, 50}, nullptr)); };
    EXPECT_EQ(hits(), std::pair(true, false));
    group.blocksRaycasts = false;
    EXPECT_EQ(hits(), std::pair(false, false));
    // A canvas that sorts itself ends the search for filters, so neither the mask nor the group
    // above it counts any more.
    box.GetGameObject().AddComponent<Canvas>().overrideSorting = true;
    EXPECT_EQ(hits(), std::pair(true, true));
    // Scaled to nothing, the box has no area left to hit.
    box.GetTransform().SetLocalScale(Vector3(0));
    EXPECT_EQ(hits(), std::pair(false, false));
}

}  // namespace
}  // namespace vantro
