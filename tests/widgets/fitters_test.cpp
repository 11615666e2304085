/*
 * Checks components that fit an element to the screen, to its canvas, to its row or to its sprite.
 * Tables pair a screen or a size with the expected result, and a new element is made for each
 * case, so no case inherits the fit of another. Most fits show after a step.
 */
#include "activities/widgets/fitting/rect_fitters.h"
#include "activities/widgets/fitting/screen_fitters.h"
#include "engine/base/profile.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/canvas_scaler.h"
#include "widget_test.h"

namespace vantro {
namespace {

using FittersTest = WidgetTest;

TEST_F(FittersTest, ScreenFittersFollowTheAspect) {
    // One side stays at its value from 640 x 1386 and the other grows. 1080 x 1920 is wider in
    // shape, so the height stays and the width is 1386 * 1080 / 1920 = 779.6; 720 x 1600 is
    // narrower, so the height is 640 * 1600 / 720 = 1422.2.
    const struct {
        Screen screen;
        Vector2 size;
        float scale;
    } cases[] = {{{640, 1386}, {640, 1386}, 1},
                 {{1080, 1920}, {779.6f, 1386}, 1},
                 {{720, 1600}, {640, 1422.2f}, 1},
                 {{1536, 2048}, {1039.5f, 1386}, 0.8f}};
    for (const auto& [screen, size, scale] : cases) {
        Service<Screen>() = screen;
        auto& element = Element<FullScreen>();
        element.GetGameObject().AddComponent<CusResize>();
        Step();
        EXPECT_THAT(element.GetRectTransform().SizeDelta(), IsNear(size, 0.1f));
        EXPECT_THAT(element.GetTransform().LocalScale(), IsNear(Vector3(scale, scale, 1), 1e-5f));
    }
}

TEST_F(FittersTest, CustomResizeShrinksByWidthAndMayGrowByHeight) {
    Service<Screen>() = {500, 1000};
    auto& scaler = canvas.GetGameObject().AddComponent<CanvasScaler>();
    scaler.uiScaleMode = ScaleMode::ConstantPixelSize;
    scaler.referenceResolution = {625, 800};
    Step();
    // By width, 500 / 1000 gives 0.5, while 500 / 250 is held at 1. By height, 1000 / 500 may grow
    // to 2, and a height of 0 gives 1 in place of a division by zero. With autoSize, a width of
    // 501 exceeds the canvas and gets 500 / 625 = 0.8, while 500 fits and gets 1000 / 800 = 1.25.
    // With both flags isY decides: 1000 / 1000 = 1.
    const struct {
        bool isY;
        bool autoSize;
        Vector2 size;
        float scale;
    } cases[] = {{false, false, {1000, 10}, 0.5f}, {false, false, {250, 10}, 1},     {true, false, {10, 500}, 2},
                 {true, false, {10, 0}, 1},        {false, true, {501, 2000}, 0.8f}, {false, true, {500, 2000}, 1.25f},
                 {true, true, {500, 1000}, 1}};
    for (const auto& [isY, autoSize, size, scale] : cases) {
        auto& resize = Element<CustomResize>(size);
        resize.isY = isY;
        resize.autoSize = autoSize;
        Step();
        EXPECT_FLOAT_EQ(resize.GetTransform().LocalScale().y, scale) << size.x << " x " << size.y;
    }
}

TEST_F(FittersTest, ChildrenAreFittedOnlyWhenTheRowChanges) {
    auto& resizing = Element<ResizeChildrenByHeight>({300, 60});
    auto& scaling = Element<ScaleChildrenByHeight>({300, 60});
    auto& square = Spawn<RectTransform>("Square", &resizing.GetTransform());
    auto& flat = Spawn<RectTransform>("Flat", &scaling.GetTransform());
    // With no height there is nothing to divide by, and the scale stays at 1.
    flat.SetSizeDelta({10, 0});
    Step();
    EXPECT_EQ(square.SizeDelta(), Vector2(60));
    EXPECT_EQ(flat.LocalScale(), Vector3(1));

    // A new child alone does not trigger a fit; a changed row does. The scale is then 50 / 100 =
    // 0.5, where the former row height would have given 0.6.
    auto& late = Spawn<RectTransform>("Late", &scaling.GetTransform());
    Step();
    EXPECT_EQ(late.LocalScale(), Vector3(1));
    scaling.GetRectTransform().SetSizeDelta({300, 50});
    Step();
    EXPECT_EQ(late.LocalScale(), Vector3(0.5f, 0.5f, 1));
}

TEST_F(FittersTest, AnElementTakesItsSpritesAspect) {
    auto& image = Element<Image>({200, 10});
    image.SetSprite(Create<Sprite>(*Create<Texture2D>(8, 2)));
    // Fits as it is added, without a step, so the sprite is set first: 200 * 2 / 8 = 50.
    image.GetGameObject().AddComponent<ResizeSelfByWidth>();
    EXPECT_EQ(image.GetRectTransform().SizeDelta(), Vector2(200, 50));
}

}  // namespace
}  // namespace vantro
