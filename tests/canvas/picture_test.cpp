/*
 * Checks what a canvas finally draws: its order, batching, masks, fades, filled and sliced images,
 * and a card built from a template. Tests arrange boxes, then compare the colours at chosen
 * points, written as three hex digits for red, green and blue, with "000" where nothing is drawn.
 * Where the number of draw calls matters, it is read from a shared counter around one frame. Child
 * areas are given relative to their parent's lower left corner, while the probed points are on the
 * screen.
 */
#include "canvas/canvas_test.h"
#include "engine/assets/resources.h"
#include "engine/base/clock.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_counters.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_file.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/canvas_scaler.h"
#include "engine/ui/graphic/mask.h"
#include "engine/ui/graphic/raw_image.h"

namespace vantro {
namespace {

class CanvasPictureTest : public CanvasTest {
protected:
    // The box gives the mask its shape, but is hidden itself, so the tests see only what the mask
    // lets through.
    Mask& AddMask(Rect area, Component* parent = nullptr) {
        auto& mask = AddBox(area, Color::white, parent).GetGameObject().AddComponent<Mask>();
        mask.showMaskGraphic = false;
        return mask;
    }

    static int64_t DrawCallsOfAFrame() {
        // The counter runs on over frames, so only the difference belongs to this one.
        const int64_t before = Service<DrawCounters>().drawCalls;
        Draw();
        return Service<DrawCounters>().drawCalls - before;
    }
};

TEST_F(CanvasPictureTest, LaterSiblingsCoverEarlierOnesUnlessACanvasSortsItself) {
    Image& first = AddBox({0, 0, 60, 60}, red);
    AddBox({40, 40, 60, 60}, green);
    auto& nested = first.GetGameObject().AddComponent<Canvas>();
    // The order alone changes nothing: until overrideSorting is set, the nested canvas keeps its
    // place among the siblings and green still covers (50, 50).
    nested.sortingOrder = 1;
    EXPECT_EQ(ColorsAt({{10, 10}, {50, 50}}), "F00 0F0");

    nested.overrideSorting = true;
    EXPECT_EQ(ColorsAt({{10, 10}, {50, 50}}), "F00 F00");
    EXPECT_TRUE(canvas.DrawsBefore(nested));
    // Each canvas lists only its own graphics: the red box has moved to the nested one, and the
    // green box is left in the outer one.
    EXPECT_THAT(nested.GraphicsInDrawOrder(), ElementsAre(&first));
    EXPECT_EQ(canvas.GraphicsInDrawOrder().size(), 1u);

    // A disabled canvas hides its graphics instead of handing them to the canvas above. Only once
    // it is destroyed does the red box return there.
    nested.SetEnabled(false);
    EXPECT_EQ(ColorsAt({{10, 10}, {50, 50}}), "000 0F0");
    DestroyImmediate(&nested);
    EXPECT_EQ(ColorsAt({{10, 10}, {50, 50}}), "F00 0F0");
}

TEST_F(CanvasPictureTest, ACameraCanvasIsSortedAmongSprites) {
    Camera& camera = Spawn<Camera>();
    camera.orthographic = true;
    auto& sprite = Spawn<SpriteRenderer>();
    sprite.sprite = Create<Sprite>(Texture2D::White(), std::nullopt, Vector2(0.5f), 1.0f);
    sprite.GetTransform().SetPosition({0, 0, 5});
    canvas.renderMode = RenderMode::ScreenSpaceCamera;
    canvas.worldCamera = &camera;
    AddBox({0, 0, 100, 100}, red);
    // With equal sorting orders the sprite covers the canvas at the centre. The point (5, 5) lies
    // outside the sprite and shows the canvas.
    EXPECT_EQ(ColorsAt({{50, 50}, {5, 5}}), "FFF F00");
    canvas.sortingOrder = 1;
    EXPECT_EQ(ColorsAt({{50, 50}, {5, 5}}), "F00 F00");
    camera.cullingMask = 0;
    EXPECT_EQ(ColorsAt({{50, 50}}), "000");
}

TEST_F(CanvasPictureTest, BatchesMergePastWhatTheyDoNotOverlap) {
    const Ref<Texture2D> texture = Create<Texture2D>(Bitmap(1, 1, {0, 255, 0, 255}));
    // Red boxes and green images alternate in sibling order. Each new box overlaps no earlier
    // green image, so the ten boxes can share one draw call and the ten images another.
    for (float x = 0; x < 100; x += 10) Add<RawImage>({2, 2, 6, 6}, &AddBox({x, 0, 10, 10}, red)).SetTexture(texture);
    // Comes last in order but overlaps nothing, so it adds no third call.
    Add<RawImage>({0, 200, 10, 10}).SetTexture(&Texture2D::White());
    EXPECT_EQ(DrawCallsOfAFrame(), 2);

    // Covers the first green image, so it can't be drawn together with the red boxes below that
    // image and needs a call of its own.
    AddBox({0, 0, 10, 10}, blue);
    EXPECT_EQ(DrawCallsOfAFrame(), 3);
    EXPECT_EQ(ColorsAt({{5, 5}, {15, 5}, {11, 1}}), "00F 0F0 F00");
}

TEST_F(CanvasPictureTest, GroupsAndTintsMultiplyTheColour) {
    auto& group = Add<CanvasGroup>({0, 0, 100, 100});
    Image& box = AddBox({0, 0, 100, 100}, Color::white, &group);
    group.alpha = 2 / 3.0f;
    box.GetGameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
    box.CrossFadeColor(red, 0);
    // The alphas multiply to 2/3 * 1/2 = 1/3, and a third of full red is 5 on the scale of 0 to
    // 15.
    EXPECT_EQ(ColorsAt({{50, 50}}), "500");

    // Fades go on while the game's time stands still: after 0.5 of 1 second the alpha is about
    // 0.5.
    Service<Clock>().timeScale = 0;
    box.CrossFadeAlpha(0, 1);
    StepSeconds(0.5);
    EXPECT_NEAR(box.GetRenderer().tint.a, 0.5f, 0.02f);
    // A fade that is cut short must not leave a control in its last state.
    box.GetGameObject().SetActive(false);
    box.GetGameObject().SetActive(true);
    // The fade has jumped to its target, alpha 0, and what is fully transparent costs no draw
    // call.
    EXPECT_EQ(box.GetRenderer().tint, red.WithAlpha(0));
    EXPECT_EQ(DrawCallsOfAFrame(), 0);
}

TEST_F(CanvasPictureTest, NestedMasksClipAndLeaveNoTraceForSiblings) {
    Mask& outer = AddMask({0, 0, 50, 100});
    Mask& inner = AddMask({0, 0, 100, 50}, &outer);
    Image& content = AddBox({0, 0, 100, 100}, red, &inner);
    AddBox({0, 0, 100, 10}, blue, &outer);
    AddBox({0, 0, 100, 100}, green, &AddMask({0, 90, 10, 10}));
    const auto picture = [] { return ColorsAt({{25, 25}, {75, 25}, {25, 75}, {25, 5}, {75, 5}, {5, 95}, {25, 95}}); };
    // The masks overlap in the lower left 50 by 50, the only place where red shows. Blue is a
    // child of outer alone and so is free of inner's clipping, and green appears only in its own
    // 10 by 10 corner.
    EXPECT_EQ(picture(), "F00 000 000 00F 000 0F0 000");

    inner.SetEnabled(false);
    EXPECT_EQ(picture(), "F00 000 F00 00F 000 0F0 F00");
    content.GetRenderer().drawnOutsideMask = true;
    // Red now shows only outside the outer mask. Within it, (25, 25) is white, because inner's box
    // is drawn as a plain graphic while its mask is disabled.
    EXPECT_EQ(picture(), "FFF F00 000 00F F00 0F0 000");
    content.maskable = false;
    EXPECT_EQ(picture(), "F00 F00 F00 00F F00 0F0 F00");
}

TEST_F(CanvasPictureTest, AMaskHasTheShapeOfItsSprite) {
    Mask& mask = AddMask({0, 0, 100, 100});
    mask.GetGameObject().RequireComponent<Image>().SetSprite(RequireResource<Sprite>("UI/Circle"));
    mask.showMaskGraphic = true;
    AddBox({0, 0, 100, 50}, red, &mask);
    EXPECT_EQ(ColorsAt({{50, 25}, {50, 75}, {5, 5}}), "F00 FFF 000");
}

TEST_F(CanvasPictureTest, ARendererTakesAMeshDirectly) {
    Image& box = AddBox({0, 0, 100, 100}, red);
    // Lets the image build its own mesh first, since a rebuild still pending would replace the
    // quad.
    Step();
    box.GetRenderer().SetMesh(Mesh::Quad({0, 0, 20, 20}));
    // The mesh is placed from the box's pivot at (50, 50), so the quad covers 50 to 70. It is
    // white because the image's red is not applied to a mesh set this way.
    EXPECT_EQ(ColorsAt({{60, 60}, {40, 40}}), "FFF 000");
    box.GetRenderer().SetMesh(nullptr);
    EXPECT_EQ(ColorsAt({{60, 60}}), "000");
}

TEST_F(CanvasPictureTest, AFilledImageShowsItsShare) {
    Image& image = AddBox({0, 0, 100, 100}, red);
    image.SetImageType(ImageType::Filled);
    using enum FillMethod;
    // The points run clockwise from the upper right. A radial fill starts at the top and turns the
    // same way, so they lie at 45, 135, 225 and 315 degrees: 0.4 reaches 144 degrees and covers
    // two, 0.7 reaches 252 and covers three. NAN fills nothing, and 5 counts as full.
    const std::tuple<FillMethod, float, const char*> cases[] = {
        {Horizontal, 0.3f, "000 000 F00 F00"}, {Vertical, 0.3f, "000 F00 F00 000"},
        {Vertical, 0.2f, "000 000 000 000"},   {Radial360, 0.1f, "000 000 000 000"},
        {Radial360, 0.4f, "F00 F00 000 000"},  {Radial360, 0.7f, "F00 F00 F00 000"},
        {Radial360, NAN, "000 000 000 000"},   {Radial360, 5, "F00 F00 F00 F00"},
    };
    for (const auto& [method, amount, colors] : cases) {
        image.SetFillMethod(method);
        image.SetFillAmount(amount);
        EXPECT_EQ(ColorsAt({{75, 75}, {75, 25}, {25, 25}, {25, 75}}), colors) << int(method) << " " << amount;
    }
}

TEST_F(CanvasPictureTest, ASlicedBorderKeepsItsSizeAndItsShape) {
    Image& panel = AddBox({0, 0, 100, 100}, red);
    panel.SetSprite(RequireResource<Sprite>("UI/Panel"));
    panel.SetImageType(ImageType::Sliced);
    panel.SetBorderScale(0.2f);
    EXPECT_EQ(ColorsAt({{1, 1}, {5, 5}, {12, 1}, {50, 50}}), "000 F00 F00 F00");

    // Too low for its border, it is a pill and no ellipse.
    panel.SetBorderScale(1);
    RectOf(panel).SetOffsetMax({100, 20});
    // The corners shrink to a radius of 10, half the height, in both directions, so (12, 1) is
    // just past the round end. Shrunk in height alone, they would still curve at x = 12 and leave
    // that point black.
    EXPECT_EQ(ColorsAt({{1, 1}, {12, 1}}), "000 F00");
}

TEST_F(CanvasPictureTest, ASlicedPanelsCornersMeetItsEdgesAtHalfSize) {
    // At half size, as on a phone of half the reference width, each of its quads may pick another mip level of the
    // sprite, and a corner that took the blurrier one stood out from its edges.
    Service<Screen>() = {300, 300};
    canvas.GetGameObject().AddComponent<CanvasScaler>().referenceResolution = {600, 600};
    // Steps of 0.125 units move the panel by a sixteenth of a pixel, so its edges are tried at 16
    // places within one pixel.
    for (float at = 55; at < 57; at += 0.125f) {
        Image& panel = AddBox({at, at, 460, 340}, Color::white);
        panel.SetSprite(RequireResource<Sprite>("UI/Panel"));
        panel.SetImageType(ImageType::Sliced);
        const Bitmap screen = Draw();
        DestroyImmediate(&panel.GetGameObject());

        // How much of the panel a line of pixels across its left or its bottom edge covers.
        const auto across = [&](int line, bool left) {
            int covered = 0;
            // White on black makes the red channel a measure of coverage. The edge lies between
            // 27.5 and 28.5, well inside the 16 pixels summed, and the tolerance of 40 is under a
            // sixth of one full pixel.
            for (int i = 20; i < 36; ++i) covered += left ? screen.At(i, line).r : screen.At(line, i).r;
            return covered;
        };
        // The lines just before and after the end of the bottom left corner.
        const auto cornerEnd = static_cast<int>(at / 2 + 25);
        for (const bool left : {true, false}) {
            EXPECT_NEAR(across(cornerEnd - 1, left), across(cornerEnd + 1, left), 40)
                << at << (left ? " left" : " bottom");
        }
    }
}

TEST_F(CanvasPictureTest, AnImageKnowsItsSpritesProportions) {
    Image& image = AddBox({0, 0, 100, 100}, red);
    const Ref<Texture2D> texture = Create<Texture2D>(Bitmap(40, 20, {255, 255, 255, 255}));
    image.SetSprite(Create<Sprite>(*texture, std::nullopt, Vector2(0.5f), 200.0f));
    image.SetPreserveAspect(true);
    // The sprite is twice as wide as high, so it fills the width and only 25 to 75 in height.
    EXPECT_EQ(ColorsAt({{2, 27}, {50, 22}}), "F00 000");

    // With its anchors apart, the size delta is no longer the size, and SetNativeSize must allow
    // for the parent's size to reach 20 by 10.
    RectOf(image).SetAnchorMax({1, 1});
    image.SetNativeSize();
    EXPECT_EQ(RectOf(image).GetRect().Size(), Vector2(20, 10));
}

TEST_F(CanvasPictureTest, ACopyOfATemplateIsLaidOutAndDrawn) {
    GameObject& card = ReadTemplateFile(R"({"components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, -20]},
        {"type": "Image", "sprite": "UI/Panel", "imageType": "Sliced", "borderScale": 0.1, "color": "#F00"},
        {"type": "HorizontalLayoutGroup", "padding": [10, 10, 0, 0], "childAlignment": "MiddleRight"}], "children": [
        {"components": [{"type": "RectTransform", "sizeDelta": [30, 30]},
                        {"type": "Image", "sprite": "UI/Icons/Plus", "color": "#0F0"}]},
        {"components": [{"type": "Text", "text": "一", "fontSize": 30, "color": "#00F"},
                        {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize", "verticalFit": "PreferredSize"}]}]})");
    // Reading the template must not put it on the screen. Only the copy made below is drawn.
    EXPECT_EQ(ColorsAt({{15, 15}}), "000");
    Instantiate(card, &canvas.GetTransform());
    // The card covers 10 to 90. Its row ends at 80 after the padding, so the text takes 50 to 80
    // and the icon 20 to 50. At (28, 43) the card shows through beside the arms of the plus.
    EXPECT_EQ(ColorsAt({{5, 5}, {15, 15}, {35, 50}, {28, 43}, {65, 50}}), "000 F00 0F0 F00 00F");
}

}  // namespace
}  // namespace vantro
