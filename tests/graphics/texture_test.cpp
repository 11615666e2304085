/*
 * Follows pictures between pixel arrays, image files, textures and render targets. Pixels are
 * edited or decoded, uploaded, drawn or blitted, and read back for comparison. Textures and
 * ReadPixels count rows from the bottom, whereas Immediate counts from the top, and several
 * expectations rest on that difference. Bad sizes, files and coordinates are included to show what
 * is refused and what is merely clipped.
 */
#include "engine/graphics/immediate.h"
#include "engine/graphics/texture2d.h"
#include "engine/io/files.h"
#include "support/drawing_test.h"

namespace vantro {
namespace {

using TextureTest = DrawingTest;

TEST_F(TextureTest, EditsAreDrawnOnlyOnceApplied) {
    const Ref<Texture2D> texture = Create<Texture2D>(Bitmap(1, 1, ToColor32(red)));
    AddQuad(Plain(Color::white)).SharedMaterial()->SetMainTexture(texture);
    // The edit changes the readable pixels; drawing keeps using the uploaded ones until Apply.
    texture->SetPixel(0, 0, green);
    EXPECT_THAT(DrawCenter(), IsColor(red));

    // Passing true gives up the readable pixels after the upload, so both reading and writing fail
    // from here on.
    texture->Apply(true);
    EXPECT_THAT(DrawCenter(), IsColor(green));
    EXPECT_THAT(ErrorOf([&] { texture->GetPixel(0, 0); }), HasSubstr("not readable"));
    EXPECT_THAT(ErrorOf([&] { texture->SetPixel(0, 0, red); }), HasSubstr("not readable"));

    // Loading replaces size and content, and works even on a texture that is no longer readable.
    ASSERT_TRUE(texture->LoadImage(EncodePng(FourColors(8))));
    EXPECT_THAT(Quarters(Draw()), AreColors(red, green, blue, Color::white));
}

TEST_F(TextureTest, WrapsTilesAndAveragesIntoMipLevels) {
    const Ref<Texture2D> texture = Create<Texture2D>(FourColors(), true);
    // Red, green, blue and white each have a channel sum that averages to (1 + 0 + 0 + 1) / 4 =
    // 0.5.
    const Color mean{0.5f, 0.5f, 0.5f, 1};
    EXPECT_THAT(ToColor32(texture->GetPixels(1).at(0)), IsColor(mean));
    // A 2 x 2 picture has level 0 and a 1 x 1 level 1, and no more.
    EXPECT_THAT(ErrorOf([&] { texture->GetPixels(2); }), HasSubstr("no mip level 2"));
    EXPECT_THAT(ErrorOf([&] { texture->SetPixels(std::array{red}); }), HasSubstr("has 4 pixels, not 1"));

    Material& material = *AddQuad(Plain(Color::white)).SharedMaterial();
    material.SetMainTexture(texture);
    // Moves the quad's u range from 0..1 to 1..2, so the screen shows columns 2 and 3, the same
    // ones GetPixel asks for below.
    material.SetMainTextureOffset({1, 0});
    // Point filtering keeps neighbouring colours from mixing at the texel borders.
    texture->filterMode = FilterMode::Point;
    using Mode = TextureWrapMode;
    for (const auto& [mode, third, fourth] :
         {std::tuple(Mode::Repeat, red, green), {Mode::Clamp, green, green}, {Mode::Mirror, green, red}}) {
        texture->wrapMode = mode;
        EXPECT_EQ(texture->GetPixel(2, 0), third);
        EXPECT_EQ(texture->GetPixel(3, 0), fourth);
        EXPECT_THAT(Quarters(Draw()), ElementsAre(IsColor(third), IsColor(fourth), testing::_, testing::_));
    }
    // A hundred repeats put many texels under one pixel, so the smallest level with the mean
    // colour is sampled.
    material.SetMainTextureScale({100, 100});
    EXPECT_THAT(DrawCenter(), IsColor(mean));
}

TEST_F(TextureTest, ReadsFromTheActiveTargetWhateverOverlaps) {
    const Ref<RenderTexture> target = Create<RenderTexture>(4, 4);
    Blit(*Create<Texture2D>(FourColors(4)), *target);
    const Ref<Texture2D> texture = Create<Texture2D>(2, 2);
    {
        const ActiveTarget active(target);
        // Source x starts at -1, so column 0 has no source and stays clear. Column 1 reads x 0 at
        // rows 1 and 2 of the target, which are red and blue. The huge size is cut to what both
        // pictures have.
        texture->ReadPixels({-1, 1, 1e9f, 1e9f});
        // Unusable coordinates copy nothing, so the pixels read just before remain.
        texture->ReadPixels({NAN, -1e30f, 2, 2}, INT_MAX, INT_MIN);
    }
    EXPECT_THAT(texture->Pixels().pixels, AreColors(Color::clear, red, Color::clear, blue));

    // The scope above has ended, so reading now takes from the screen and not from the small
    // target.
    camera.backgroundColor = green;
    Draw();
    texture->ReadPixels({0, 0, 1, 1}, 0, 1);
    EXPECT_EQ(texture->GetPixel(0, 1), green);
}

TEST_F(TextureTest, FilesKeepThePicture) {
    Bitmap picture = FourColors(32);
    // JPEG loses detail, so only the quarters are compared, while PNG must return each pixel
    // exactly.
    EXPECT_THAT(Quarters(DecodeImage(EncodeJpg(picture, 95))), AreColors(red, green, blue, Color::white));
    EXPECT_EQ(DecodeImage(EncodePng(picture)).pixels, picture.pixels);
    // A nearly transparent pixel has to keep its exact colour, which multiplying by alpha on the
    // way would destroy.
    picture.At(1, 2) = {9, 8, 7, 6};
    EXPECT_EQ(DecodeImage(EncodePng(picture)).pixels, picture.pixels);
}

TEST_F(TextureTest, FilesOfOtherMakersAreReadUpright) {
    // These formats store the top row first, so red has to end up in the bottom left after
    // decoding.
    for (const char* name : {"four_colors_palette.png", "four_colors_deep.png", "four_colors_progressive.jpg"}) {
        const Bitmap picture = DecodeImage(ReadFile(SourcePath("tests/data/pictures/") + name));
        EXPECT_THAT(Quarters(picture), AreColors(red, green, blue, Color::white)) << name;
    }
}

TEST_F(TextureTest, BadFilesAndSizesAreRefused) {
    const Bytes png = EncodePng(FourColors(32)), jpg = EncodeJpg(FourColors(32));
    const Bytes huge = ReadFile(SourcePath("tests/data/pictures/huge.png"));
    const Ref<Texture2D> texture = Create<Texture2D>(FourColors());
    // Empty, foreign, cut off and oversized data all make LoadImage return false, and the texture
    // keeps its old size.
    for (const ByteView file : {ByteView(), AsBytes("GIF89a"), ByteView(png).first(png.size() / 2),
                                ByteView(jpg).first(jpg.size() - 20), ByteView(jpg).first(4), ByteView(huge)}) {
        EXPECT_FALSE(texture->LoadImage(file));
        EXPECT_EQ(texture->Width(), 2);
    }
    EXPECT_THAT(ErrorOf([&] { DecodeImage(huge); }), HasSubstr("cannot be 8000 x 8000"));
    // INT_MAX is included because width times height would overflow if it were computed before the
    // check.
    for (const int side : {0, -1, 5000, INT_MAX}) {
        EXPECT_THAT(ErrorOf([&] { Create<Texture2D>(side, side); }), HasSubstr("cannot be"));
        EXPECT_THAT(ErrorOf([&] { Create<RenderTexture>(side, side); }), HasSubstr("cannot be"));
    }
}

TEST_F(TextureTest, ImmediateDrawingCountsFromTheTopLeft) {
    const Ref<RenderTexture> canvas = Create<RenderTexture>(8, 8);
    Immediate draw(*canvas);
    // With y growing downwards the strip fills the top left, which comes third in Quarters.
    const ImmediateVertex strip[] = {{{0, 0}}, {{4, 0}}, {{0, 4}}, {{4, 4}}};
    draw.DrawStrip(strip, *Plain(red));
    draw.DrawTexture({4, 4, 4, 4}, Texture2D::White(), Plain(green));
    EXPECT_THAT(Quarters(canvas->Snapshot()), AreColors(Color::clear, green, red, Color::clear));

    // A negative width mirrors the picture. Source and target are the same canvas, so it must be
    // read as it was before the draw. Clear parts replace what was there instead of blending over
    // it.
    draw.DrawTexture({8, 0, -8, 8}, *canvas);
    EXPECT_THAT(Quarters(canvas->Snapshot()), AreColors(green, Color::clear, Color::clear, red));

    // Resizing drops the content and leaves the canvas clear.
    canvas->Resize(2, 2);
    EXPECT_THAT(canvas->Snapshot().pixels, testing::Each(Color32()));
}

TEST_F(TextureTest, ARenderTexturesMipLevelsFollowWhatIsDrawn) {
    const Ref<RenderTexture> large = Create<RenderTexture>(16, 16, 0, true), small = Create<RenderTexture>(1, 1);
    // The 1 x 1 copy samples a small level of the large target. The second round would still show
    // red if the levels were built once and not again after drawing.
    for (const Color& color : {red, green}) {
        Immediate(*large).Clear(color);
        Blit(*large, *small);
        EXPECT_THAT(small->Snapshot().At(0, 0), IsColor(color));
    }
}

TEST_F(TextureTest, TemporaryTargetsAreReusedAndFewAreKept) {
    // The temporary handle ends with this statement and gives its target back, so the next request
    // of the same size can have it.
    const Ref<RenderTexture> first = TemporaryTarget(4, 4).Get();
    // Both handles are alive together and must not share a target, so the second gets a new one.
    const TemporaryTarget again(4, 4), another(4, 4);
    EXPECT_EQ(again.Get(), first);
    EXPECT_NE(another.Get(), first);

    // Makes 49 different sizes, none of which can serve another; after a step nearly all must have
    // been destroyed.
    for (int side = 1; side < 50; ++side) TemporaryTarget(side, side).Get();
    Step();
    EXPECT_LT(Service<ObjectStore>().Count(TypeOf<RenderTexture>()), 10u);
}

}  // namespace
}  // namespace vantro
