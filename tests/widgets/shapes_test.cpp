/*
 * Checks the meshes, colours and hit areas of shaped images, gradients and masks with holes. Most
 * tests build an element, step a frame and read the mesh its renderer got, or ask with Reaches
 * which object a pointer would hit at a point. Rounded rims are also drawn and compared pixel by
 * pixel with a formula. Gradients are set up from Lua, which covers their script names as well.
 */
#include "activities/widgets/shapes/gradients.h"
#include "activities/widgets/shapes/hit_areas.h"
#include "activities/widgets/shapes/holes.h"
#include "activities/widgets/shapes/rounded_image.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_file.h"
#include "support/drawing_test.h"
#include "support/lua.h"
#include "widget_test.h"

namespace vantro {
namespace {

using ShapesTest = WidgetTest;

TEST_F(ShapesTest, ARoundedImageIsAFanWhoseCornersCanEachBeSharp) {
    auto& image = Element<RoundedImage>();
    image.enableRightTop = false;
    image.GetRectTransform().SetPivot({0, 0});
    Step();
    const UiMesh& mesh = image.GetRenderer().GetMesh();
    // One centre and 8 vertices for each of four corners make 33, and 32 triangles make 96
    // indices. The last index is 1, which closes the fan on the first rim vertex.
    ASSERT_EQ(mesh.vertices.size(), 33);
    EXPECT_EQ(mesh.indices.size(), 96);
    EXPECT_EQ(mesh.indices.back(), 1);
    // The rim runs clockwise from the left edge. Vertices 1 to 8 round the left top corner with a
    // radius of 25; the sharp right top corner keeps its 8 vertices, all in one place, so later
    // indices do not shift.
    for (const auto& [index, place] : {std::pair{0, Vector2(250, 250)},
                                       {1, {0, 475}},
                                       {8, {25, 500}},
                                       {12, {500, 500}},
                                       {17, {500, 25}},
                                       {25, {25, 0}},
                                       {32, {0, 25}}}) {
        EXPECT_THAT(Vector2(mesh.vertices[index].position), IsNear(place, 0.001f)) << index;
        EXPECT_THAT(mesh.vertices[index].uv, IsNear(place / 500.0f, 0.001f)) << index;
    }

    SetGlobal("image", image);
    RunLua("image.CornerVertexCount = 1 image.Size = VantroEngine.Vector2(-1, 0) image:UpdateMesh()");
    // A corner gets at least two vertices: the 1 set above reads back as 2.
    EXPECT_EQ(Eval<int>("image.CornerVertexCount"), 2);
    EXPECT_THAT(mesh.GetBounds().Size(), IsNear(Vector3(400, 200, 0), 0.001f));
}

using ShapePictureTest = DrawingTest;

TEST_F(ShapePictureTest, ARoundedImagesRimShowsHowMuchOfEachPixelItCoversAtAnyScale) {
    constexpr float half = 12, radius = 10;  // Pixels.
    auto& image = Spawn<RoundedImage>("Shape", &Spawn<Canvas>("Canvas").GetTransform());
    image.enableLeftBottom = false;
    image.cornerVertexCount = 16;
    for (const float scale : {1.0f, 0.1f, -4.0f}) {
        image.GetTransform().SetLocalScale({scale, std::abs(scale), 1});
        // Dividing by the scale keeps the radius at 10 pixels on screen. roundEdges is in hundreds
        // of units, so a scale of 0.1 gives 10 / 0.1 / 100 = 1.
        image.roundEdges = radius / std::abs(scale) / 100;
        image.SetSize(Vector2(2 * half / std::abs(scale)));
        const Bitmap picture = Draw();
        for (int y = 0; y < screenSide; ++y) {
            for (int x = 0; x < screenSide; ++x) {
                const Vector2 at = Vector2(x, y) + 0.5f - screenSide / 2.0f;
                // How far the pixel's centre lies outside the inner square, whose corners are the
                // centres of the rounding.
                const Vector2 beyond = glm::abs(at) - (half - radius);
                // A negative scale mirrors the image, so its sharp left bottom corner shows up on
                // the right.
                const bool sharp = at.x * scale < 0 && at.y < 0;
                // A sharp corner measures the longer side, a round one the distance. At (8.5, 9.5)
                // beyond is (6.5, 7.5), with a length of 9.92, so the pixel is covered by 10.5 -
                // 9.92 = 0.58, a red of about 147. In the sharp corner the same offset gives 7.5
                // and full cover.
                const float reach = sharp ? std::max(beyond.x, beyond.y) : glm::length(glm::max(beyond, 0.0f));
                ASSERT_NEAR(picture.At(x, y).r, 255 * Clamp01(radius + 0.5f - reach), 20)
                    << x << ", " << y << " at " << scale;
            }
        }
    }
}

TEST_F(ShapesTest, AnExtendedImageLeavesItsMarginBlankIfThereIsRoom) {
    auto& image = Element<ExtendImage>();
    image.SetSprite(Create<Sprite>(*Create<Texture2D>(8, 2)));
    image.SetExtend({20, 30});
    const auto drawnSize = [&](Vector2 size) {
        image.GetRectTransform().SetSizeDelta(size);
        Step();
        return Vector2(image.GetRenderer().MeshBounds().Size());
    };
    // The margin is taken off once for each axis, not once for each side: 200 - 20 and 100 - 30.
    EXPECT_THAT(drawnSize({200, 100}), IsNear(Vector2(180, 70), 0.001f));
    // A height of 25 has no room for a margin of 30, so the margin is dropped on both axes.
    EXPECT_EQ(drawnSize({200, 25}), Vector2(200, 25));
    image.SetNativeSize();
    // The native size is the sprite's 8 x 2 with the margin added.
    EXPECT_EQ(image.GetRectTransform().SizeDelta(), Vector2(28, 32));
    image.SetExtend({0, 0});
    EXPECT_EQ(drawnSize({0, 25}), Vector2(0, 25));
}

TEST_F(ShapesTest, GradientsColourTheCorners) {
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, grey{0.5f, 0.5f, 0.5f, 1}, black = Color::black;
    // The image itself is red. Gradient replaces that colour, while Gradient2HV multiplies by
    // default: black to white becomes black to red, and a single blue key becomes black
    // throughout. Add gives red and white instead. A Gradient without height takes its end colour
    // everywhere, and a disabled one leaves the red.
    const struct {
        const char* type;
        const char* setUp;
        Color topLeft;
        Color bottomRight;
    } cases[] = {
        {"Gradient", "", Color::white, black},
        {"Gradient", "e:SetColors(V.Color(1, 0, 0, 1), V.Color(0, 0, 1, 1))", red, blue},
        {"Gradient", "e:SetColors(V.Color32('#00F'), V.Color32('#F00')) e.isTopToBottom = false", blue, red},
        {"Gradient", "e.transform.sizeDelta = V.Vector2(10, 0)", black, black},
        {"Gradient", "e.enabled = false", red, red},
        {"Gradient2HV", "", black, red},
        {"Gradient2HV", "g = V.ColorGradient() g.keys = {V.GradientKey(0, V.Color(0, 0, 1, 1))} e.EffectGradient = g",
         black, black},
        {"Gradient2HV", "e.BlendMode = Blend.Add", red, Color::white},
        {"Gradient2HV", "e.BlendMode, e.GradientType, e.Offset = Blend.Override, GradientType.Vertical, 0.5", grey,
         black},
    };
    for (const auto& [type, setUp, topLeft, bottomRight] : cases) {
        auto& image = Element<Image>();
        image.SetColor(red);
        SetGlobal("image", image);
        RunLua(fmt::format("V = VantroEngine e = image.gameObject:AddComponent(typeof({}))", type));
        Step();
        // Runs after a frame with the defaults, so a change to an effect already drawn has to
        // reach the mesh too.
        RunLua(setUp);
        Step();
        // Vertex 0 is the quad's left top corner and vertex 2 its right bottom one.
        EXPECT_THAT(image.GetRenderer().GetMesh().vertices[0].color, IsColor(topLeft)) << type << " " << setUp;
        EXPECT_THAT(image.GetRenderer().GetMesh().vertices[2].color, IsColor(bottomRight)) << type << " " << setUp;
    }
}

TEST_F(ShapesTest, TheLeftToRightGradientStartsAtThePivotAtTheLatest) {
    AddSceneObjects(R"({"objects": [{"name": "Bar", "components": [
        {"type": "Gradient4LeftToRight", "leftColor": "#000", "rightColor": "#FFF"}]}]})");
    UiMesh mesh;
    // The quad spans x from 50 to 100, but black stays at the pivot, x = 0. The left edge is
    // therefore already half way, 50 * 2.55 = 127.5, and the right edge is 255.
    mesh.AddQuad({50, 0, 50, 10}, {});
    Service<Scene>().Require("Bar").RequireComponent<MeshEffect>().ModifyMesh(mesh);
    EXPECT_THAT(TakeLog(), Contains("6"));
    for (const UiVertex& vertex : mesh.vertices) EXPECT_NEAR(vertex.color.r, vertex.position.x * 2.55f, 1);
}

TEST_F(ShapesTest, APolygonImageIsHitOnlyWithinItsEnabledCollider) {
    GameObject::New("Camera").AddComponent<Camera>().GetGameObject().tag = "MainCamera";
    GameObject& object = Element<UIPolygon>().GetGameObject();
    auto& polygon = object.AddComponent<PolygonCollider2D>();
    polygon.SetPoints({{-100, -50}, {0, 50}, {100, -50}});
    EXPECT_TRUE(Reaches(middle, object));
    // Within the element's rectangle but not the triangle, whose right edge is at y = -30 where x
    // is 80.
    EXPECT_FALSE(Reaches(middle + Vector2(80, 40), object));
    polygon.SetEnabled(false);
    EXPECT_FALSE(Reaches(middle, object));
}

TEST_F(ShapesTest, AHollowSheetOpensOverItsTargetOnly) {
    GameObject& target = Element<Empty4Raycast>({40, 20}).GetGameObject();
    auto& sheet = Element<HollowOutMask>();
    const auto coveredArea = [&] {
        Step();
        // Three vertices in a row form a triangle, and half the length of the cross product is its
        // area. Overlapping parts would count twice, so the exact sum also shows that the sheet's
        // pieces do not overlap.
        const std::vector<UiVertex> corners = sheet.GetRenderer().GetMesh().TriangleStream();
        float area = 0;
        for (size_t i = 0; i < corners.size(); i += 3) {
            const Vector3 from = corners[i].position;
            area += glm::length(glm::cross(corners[i + 1].position - from, corners[i + 2].position - from)) / 2;
        }
        return area;
    };
    sheet.SetTarget(AsRect(&target.GetTransform()));
    EXPECT_FLOAT_EQ(coveredArea(), 200 * 100 - 40 * 20);
    EXPECT_TRUE(Reaches(middle, target));
    // 25 from the middle is just past the target's half width of 20, so the sheet catches the
    // pointer again.
    EXPECT_TRUE(Reaches(middle + Vector2(25, 0), sheet.GetGameObject()));

    sheet.SetTarget(nullptr);
    EXPECT_FLOAT_EQ(coveredArea(), 200 * 100);
    EXPECT_TRUE(Reaches(middle, sheet.GetGameObject()));
}

TEST_F(ShapesTest, AHoleMaskLetsPointersThroughItsShiftedRectangleWhileEnabled) {
    const GameObject& behind = Panel("Behind", {0, 0, 500, 800});
    auto& mask = Element<HoleMask>({40, 40});
    auto& catcher = Spawn<Image4Transparent>("Catcher", &mask.GetTransform());
    mask.offset = {30, 0};
    EXPECT_TRUE(Reaches(middle, catcher.GetGameObject()));
    // The hole moves against the offset: with 30 it covers x from -50 to -10 around the middle,
    // which leaves the middle itself to the catcher.
    EXPECT_TRUE(Reaches(middle - mask.offset, behind));
    // Disabling the mask closes the hole, and the same point reaches the catcher.
    mask.SetEnabled(false);
    EXPECT_TRUE(Reaches(middle - mask.offset, catcher.GetGameObject()));
}

}  // namespace
}  // namespace vantro
