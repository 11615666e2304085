/*
 * Draws something red under a mask and counts the pixels that disagree with the mask's rectangle.
 * `WrongPixels` draws the screen, carries each pixel back into the space of the mask and works out
 * there which colour it should have. The expectation thus comes from the transforms alone, apart
 * from the shader, and the same count serves all three kinds of mask, however they are turned.
 */
#include "activities/sprites/sprite_masks.h"
#include "activities/sprites/ui_mask.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphic/image.h"
#include "support/drawing_test.h"

namespace vantro {
namespace {

class MaskTest : public DrawingTest {
protected:
    // A red sprite that covers the screen however it is turned.
    static SpriteRenderer& AddSheet(Material* material) {
        auto& sheet = Spawn<SpriteRenderer>();
        sheet.sprite = Create<Sprite>(*Create<Texture2D>(Bitmap(4, 4, ToColor32(Color::white))));
        // Four pixels at a quarter of a pixel per unit make a sheet 16 units wide.
        sheet.sprite->pixelsPerUnit = 0.25f;
        sheet.SetSharedMaterial(material);
        return sheet;
    }

    // Counts the pixels that are not red inside `area`, a rectangle in the space of `frame`, or not black outside it.
    // Those on its edge may be either.
    int WrongPixels(const Transform& frame, const Rect& area) {
        const Bitmap screen = Draw();
        const float edge = 1.5f / screenSide;
        int wrong = 0;
        for (int y = 0; y < screenSide; ++y) {
            for (int x = 0; x < screenSide; ++x) {
                // Half a pixel is added to take the pixel's centre, not its corner.
                const Vector3 world = camera.ScreenToWorldPoint({Vector2(x, y) + 0.5f, 10});
                // The distance past the rectangle's sides, negative within. For `window`, x runs
                // from -0.2 to 0.7 around 0.25: at x = 0.6 this gives 0.35 - 0.45 = -0.1, at x =
                // 0.8 it gives 0.1. The larger of both axes decides, as a point is inside only if
                // it is so on each.
                const Vector2 beyond =
                    glm::abs(Vector2(frame.InverseTransformPoint(world)) - area.Center()) - area.Size() / 2.0f;
                const float outside = std::max(beyond.x, beyond.y);
                if (std::abs(outside) < edge) continue;
                wrong += screen.At(x, y) != ToColor32(outside < 0 ? red : Color::black);
            }
        }
        return wrong;
    }

    // Neither centred nor square, so that a mask with its origin or its axes mixed up does not
    // pass.
    const Rect window{-0.2f, -0.1f, 0.9f, 0.5f};
};

TEST_F(MaskTest, ASpriteMaskClipsAllThatUsesItsMaterialsByItsType) {
    const Ref<Material> material = Plain(red, "SpriteMask");
    Transform& sheet = AddSheet(material).GetTransform();
    auto& mask = Spawn<SpriteMask>();
    Transform& frame = mask.GetTransform();
    mask.maskSize = window;
    // The empty entry must be passed over without harm.
    mask.maskMaterials = {nullptr, material};
    frame.SetPosition({-0.3f, 0.2f, 0});
    // Only the sheet is turned here; the clipped area must stay with the mask.
    sheet.SetEulerAngles({0, 0, 30});
    EXPECT_EQ(WrongPixels(frame, window), 0);

    mask.maskType = SpriteMask::MaskType::MaskCanRotate;
    frame.SetEulerAngles({0, 0, 30});
    EXPECT_EQ(WrongPixels(frame, window), 0);

    mask.updateAlways = false;
    mask.maskType = SpriteMask::MaskType::None;
    mask.maskSize.width = 0;
    // Without `updateAlways` the new type and size have no effect yet. They do after `UpdateClip`,
    // which also raises the width from 0 to 0.0001.
    EXPECT_EQ(WrongPixels(frame, window), 0);
    mask.UpdateClip();
    // Reaches well past the screen, so every pixel has to be red.
    EXPECT_EQ(WrongPixels(frame, {-9, -9, 18, 18}), 0);
    EXPECT_EQ(mask.maskSize.width, 0.0001f);
}

TEST_F(MaskTest, ASpriteMask2ClipsARendererHoweverEitherIsTurned) {
    const Ref<Material> material = Plain(red, "SpriteMask2");
    SpriteRenderer& sheet = AddSheet(material);
    auto& mask = Spawn<SpriteMask2>();
    mask.maskSize = window;
    mask.maskRenderer = {nullptr, &Spawn<MeshRenderer>(), &sheet};
    sheet.GetTransform().SetPosition({0.4f, -0.3f, 0});
    struct Case {
        float maskAngle, sheetAngle;
        Vector3 sheetScale;
        bool flipped;
    };
    for (const Case& test : {Case{0, 0, {1, 1, 1}, false}, Case{25, 25, {1, 1, 1}, false},
                             Case{-40, 70, {2, 0.5f, 1}, false}, Case{20, 130, {1, -1, 1}, true}}) {
        mask.GetTransform().SetEulerAngles({0, 0, test.maskAngle});
        sheet.GetTransform().SetEulerAngles({0, 0, test.sheetAngle});
        sheet.GetTransform().SetLocalScale(test.sheetScale);
        sheet.flipX = test.flipped;
        EXPECT_EQ(WrongPixels(mask.GetTransform(), window), 0) << test.maskAngle;
    }
    // The mask's angle less the sheet's in the last case: 20 - 130. It is kept in the renderer's
    // own properties, and the shared material stays in place.
    EXPECT_NEAR(sheet.properties.GetFloat("_Rotation"), -110, 1e-3);
    EXPECT_EQ(sheet.SharedMaterial(), material);

    AddSheet(material);
    EXPECT_EQ(WrongPixels(mask.GetTransform(), {-9, -9, 18, 18}), 0) << "one that is not listed is drawn whole";
}

TEST_F(MaskTest, AUiMaskClipsOnBothKindsOfCanvas) {
    auto& canvas = Spawn<Canvas>();
    auto& image = Spawn<Image>("Image", &canvas.GetTransform());
    const Ref<Material> material = Plain(red, "UIMask");
    image.SetMaterial(material);
    auto& mask = image.GetGameObject().AddComponent<UIMask>();
    mask.maskSize = {-2, -1, 6, 4};
    mask.maskMaterials = {material};
    image.GetTransform().SetLocalScale({2, 2, 1});

    for (const RenderMode mode : {RenderMode::ScreenSpaceOverlay, RenderMode::ScreenSpaceCamera}) {
        canvas.renderMode = mode;
        canvas.worldCamera = &camera;
        Step();
        // The new object lies at the origin unturned, so the area is in world units. Each is an
        // eighth of the mask's number: -2 gives -0.25 and 6 gives 0.75, on both kinds of canvas.
        EXPECT_EQ(WrongPixels(GameObject::New("World").GetTransform(), {-0.25f, -0.125f, 0.75f, 0.5f}), 0);
    }
}

}  // namespace
}  // namespace vantro
