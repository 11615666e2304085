/*
 * Checks rendering into textures, capturing a frame, and copying, scaling and turning textures,
 * from C++ and from Lua. The drawing tests place plain quads in quarters of the camera's view and
 * compare the colours of the picture quarter by quarter, bottom left, bottom right, top left, top
 * right. The texture tests do the same with a bitmap of four colours. Helpers that borrow the
 * camera must also give it back unchanged.
 */
#include "core/util/rendering_helpers.h"

#include "core/util/texture_scaler.h"
#include "engine/graphics/rendering.h"
#include "support/drawing_test.h"
#include "support/lua.h"

namespace vantro {
namespace {

using RenderingHelpersTest = DrawingTest;
using Names = std::vector<std::string>;

TEST_F(RenderingHelpersTest, RendersTheNamedLayersAndLeavesTheCameraAsItWas) {
    AddQuad(Plain(red), {-1, -1, 1, 1});
    AddQuad(Plain(green), {0, -1, 1, 1}).GetGameObject().SetLayer(8);
    AddQuad(Plain(blue), {-1, 0, 1, 1}).GetGameObject().SetLayer(31);
    const Color none = camera.backgroundColor = Color::clear;
    const Ref<RenderTexture> ownTarget = camera.targetTexture = Create<RenderTexture>(2, 2);
    camera.cullingMask = 1;
    const auto picture = [&](const std::optional<Names>& layers) {
        return Quarters(RenderToTexture(camera, 8, 8, layers)->Pixels());
    };
    // Each quad has a layer of its own: red 0, green 8, blue 31. An unknown name selects layer 31,
    // so blue shows. An empty list selects no layer, while no list at all keeps the camera's own
    // mask of 1, which is red's layer.
    EXPECT_THAT(picture(Names{"Default", "ChildAddIn"}), AreColors(red, green, none, none));
    EXPECT_THAT(picture(Names{"Unknown"}), AreColors(none, none, blue, none));
    EXPECT_THAT(picture(Names{}), AreColors(none, none, none, none));
    EXPECT_THAT(picture(std::nullopt), AreColors(red, none, none, none));
    EXPECT_EQ(camera.targetTexture.Get(), ownTarget.Get());
    EXPECT_EQ(RenderTexture::Active(), nullptr);

    const Ref<Texture2D> own = Create<Texture2D>(4, 4);
    // The bare {} is an absent list and not an empty one, so red is drawn.
    EXPECT_EQ(RenderToTexture(camera, 4, 4, {}, own).Get(), own.Get());
    EXPECT_EQ(own->GetPixel(0, 0), red);
    EXPECT_EQ(ErrorOf([&] { RenderToTexture(camera, 4, 5, {}, own); }),
              "resTx dimensions differ from specified width / height");
}

TEST_F(RenderingHelpersTest, ScriptsMayLeaveOutWhatIsOptional) {
    AddQuad(Plain(red));
    // A script gets back the kind of object it passed in, a game object or a transform. Leaving
    // out the layers draws the quad, while an empty table draws none of them, as in C++. The quad
    // is 2 wide, hence an extent of 1.
    RunLua(R"(
        local quad = GameUtils.FindDeepChild(VantroEngine.GameObject.Find("Quad"), "Quad")
        assert(GameUtils.FindDeepChild(quad.transform, "Quad") == quad.transform)
        assert(GameUtils.GetPrefabBounds(quad.transform).extents.x == 1)
        assert(GameUtils.GetPrefabBounds(quad.transform, nil, {VantroEngine.Light}).extents.x == 1)
        quad:GetComponent("MeshRenderer").material.color = VantroEngine.Color(0, 1, 0, 1)
        assert(GameUtils.RenderToTexture(VantroEngine.Camera.main, 4, 4):GetPixel(1, 1).g == 1)
        assert(GameUtils.RenderToTexture(VantroEngine.Camera.main, 4, 4, {}):GetPixel(1, 1).g == 0)
        assert(GameUtils.CaptureFrame():GetPixel(1, 1).g == 1)
    )");
}

TEST_F(RenderingHelpersTest, CapturesAFrameAgainstBlack) {
    camera.backgroundColor = blue;
    // Both the camera and the quad are moved to x = 5, so a capture that did not look from the
    // camera's place would miss the quad.
    camera.GetTransform().SetPosition({5, 0, -10});
    AddQuad(Plain(red), {5, 0, 1, 1});
    const Ref<Texture2D> frame = CaptureFrame();
    EXPECT_EQ(frame->Width(), screenSide);
    EXPECT_THAT(Quarters(frame->Pixels()), AreColors(Color::black, Color::black, Color::black, red));
    EXPECT_EQ(camera.backgroundColor, blue);
    // A camera made for the capture may not stay behind.
    EXPECT_THAT(Service<Rendering>().Cameras(), ElementsAre(&camera));
}

TEST_F(RenderingHelpersTest, AnUnreadableTextureIsCopiedBeforeAndAfterItIsDrawn) {
    const Ref<Texture2D> texture = Create<Texture2D>(FourColors());
    texture->SetName("Swirl");
    texture->Apply(true);
    // Copied before the first draw and again after one: the copy may not depend on whether the
    // texture has been drawn yet.
    EXPECT_EQ(TextureToReadable(*texture)->Pixels().pixels, FourColors().pixels);
    AddQuad(Plain(Color::white)).SharedMaterial()->SetMainTexture(texture);
    Draw();
    EXPECT_EQ(TextureToReadable(*texture)->Pixels().pixels, FourColors().pixels);
    EXPECT_EQ(TextureToReadable(*texture)->Name(), "Swirl");
}

TEST_F(RenderingHelpersTest, ScalingKeepsTheMiddleOfAWideOrTallSource) {
    for (const auto& [width, height] : {std::pair(64, 32), {32, 64}, {32, 32}}) {
        Bitmap framed(width, height, ToColor32(Color::black));
        // The colours take the middle 32 by 32, at (16, 0) in the wide source and (0, 16) in the
        // tall one, and the rest is black. Any black in a result would mean that more than the
        // middle was taken.
        framed.Paste(FourColors(32), (width - 32) / 2, (height - 32) / 2);
        const Ref<Texture2D> texture = Create<Texture2D>(framed);
        EXPECT_EQ(TextureScaler::CropAndScale(*texture, 16, 16)->Pixels().pixels, FourColors(16).pixels);
        // The first flag swaps left and right, the second top and bottom.
        EXPECT_THAT(Quarters(TextureScaler::scaled(*texture, 8, 8, true, false)->Pixels()),
                    AreColors(green, red, Color::white, blue));
        EXPECT_THAT(Quarters(TextureScaler::scaled(*texture, 8, 8, false, true)->Pixels()),
                    AreColors(blue, Color::white, red, green));
        // This changes the texture itself, so it must come after the checks that still need the
        // source.
        TextureScaler::scale(*texture, 16, 16);
        EXPECT_EQ(texture->Snapshot().pixels, FourColors(16).pixels);
    }
}

TEST_F(RenderingHelpersTest, RotationMovesRowsIntoColumns) {
    // The crop has the rows red, green, green and blue, white, white. Its first column, read from
    // the second row back, becomes the first row of the result: blue, red.
    const Ref<Texture2D> turned = TextureScaler::rotateCW(*Create<Texture2D>(FourColors(4).Cropped({1, 1, 3, 2})));
    EXPECT_EQ(turned->Width(), 2);
    EXPECT_THAT(turned->GetPixels(), ElementsAre(blue, red, Color::white, green, Color::white, green));
}

}  // namespace
}  // namespace vantro
