/*
 * Draws small scenes of quads and compares the colors of quarters or of the center with the
 * expected ones. The fixture's camera is shared state that the tests reconfigure between draws, at
 * times joined by a second camera or a light. Quarters are listed bottom left, bottom right, top
 * left, top right. Further checks cover coordinate conversions, draw counters and extreme
 * settings.
 */
#include "engine/base/profile.h"
#include "engine/graphics/draw_counters.h"
#include "engine/graphics/gl_context.h"
#include "engine/graphics/light.h"
#include "engine/graphics/rendering.h"
#include "engine/graphics/texture2d.h"
#include "support/drawing_test.h"

namespace vantro {
namespace {

using CameraTest = DrawingTest;

TEST_F(CameraTest, ShowsATextureUprightAndMakesNoContextBeforeDrawing) {
    AddQuad(Plain(Color::white)).SharedMaterial()->SetMainTexture(Create<Texture2D>(FourColors(8)));
    Step();
    // A step alone must not create the context; the first Draw below does.
    EXPECT_EQ(FindService<GlContext>(), nullptr);
    EXPECT_THAT(Quarters(Draw()), AreColors(red, green, blue, Color::white));

    Service<Screen>() = {48, 48};
    EXPECT_EQ(Draw().width, 48);
    EXPECT_THAT(Quarters(Draw()), AreColors(red, green, blue, Color::white));
}

TEST_F(CameraTest, LaterCamerasDrawTheirLayersIntoTheirRectangles) {
    camera.depth = 1;
    camera.rect = {0.5f, 0, 0.5f, 1};
    camera.cullingMask = 1 << 3;
    // The green quad lies behind the red one, at z 5. It shows only because this camera draws
    // later and clears the depth first.
    camera.clearFlags = CameraClearFlags::Depth;
    AddCamera().cullingMask = 1;
    AddQuad(Plain(red));
    AddQuad(Plain(green), {-1, 0, 2, 1}, 5).GetGameObject().SetLayer(3);
    EXPECT_THAT(Quarters(Draw()), AreColors(red, red, red, green));

    // With the old depth kept, the red quad in front hides the green one.
    camera.clearFlags = CameraClearFlags::Nothing;
    EXPECT_THAT(Quarters(Draw()), AreColors(red, red, red, red));

    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = blue;
    EXPECT_THAT(Quarters(Draw()), AreColors(red, blue, red, green));

    camera.targetTexture = Create<RenderTexture>(8, 8, 24);
    EXPECT_THAT(Quarters(Draw()), AreColors(red, red, red, red));
    // The camera's rectangle applies within the texture too, so the left half stays clear. The
    // screen above shows just the other camera's red.
    EXPECT_THAT(Quarters(camera.targetTexture->Snapshot()), AreColors(Color::clear, blue, Color::clear, green));
}

TEST_F(CameraTest, ConversionsAgreeWithThePictureAndWithEachOther) {
    // An off-center rectangle, a tilt and a scale together expose a conversion that leaves one of
    // them out.
    camera.rect = {0.25f, 0, 0.75f, 1};
    camera.GetTransform().SetEulerAngles({1, -2, 20});
    camera.GetTransform().SetLocalScale(Vector3(3));
    camera.fieldOfView = 12;
    const Vector3 spot(0.1f, 0.3f, 0);
    AddQuad(Plain(red), {spot.x - 0.15f, spot.y - 0.15f, 0.3f, 0.3f});

    for (const bool orthographic : {true, false}) {
        for (const bool squeezed : {false, true}) {
            SCOPED_TRACE(fmt::format("orthographic {}, squeezed {}", orthographic, squeezed));
            camera.orthographic = orthographic;
            // Drops the matrix set in the squeezed round before, which would otherwise carry over.
            camera.ResetProjectionMatrix();
            Matrix4 projection = camera.ProjectionMatrix();
            // Indices are column first: this scales the y axis, and the next line shifts y in clip
            // space.
            projection[1][1] *= 0.7f;
            projection[3][1] += 0.3f;
            if (squeezed) camera.SetProjectionMatrix(projection);

            const Vector3 point = camera.WorldToScreenPoint(spot);
            ASSERT_TRUE(camera.GetPixelRect().Contains(point));
            EXPECT_THAT(Draw().At(FloorToInt(point.x), FloorToInt(point.y)), IsColor(red));
            EXPECT_THAT(camera.ScreenToWorldPoint(point), IsNear(spot, 1e-4f));
            const Ray ray = camera.ScreenPointToRay(point);
            // The ray must pass through the spot, so going the distance from its origin to the
            // spot has to end there.
            EXPECT_THAT(ray.GetPoint(glm::distance(ray.origin, spot)), IsNear(spot, 1e-3f));
        }
    }
}

TEST_F(CameraTest, SkipsWhatIsOutOfSightAndSendsOnlyWhatChanged) {
    Mesh& mesh = *AddQuad(Plain(red)).GetGameObject().RequireComponent<MeshFilter>().mesh;
    AddQuad(Plain(green), {5, 5, 1, 1});
    // This quad is behind the camera, and the one before it is off to the side.
    AddQuad(Plain(green), {-1, -1, 2, 2}, -20);
    // Gets the first uploads out of the way, so that the counters reset below see only what
    // changes afterwards.
    Draw();

    DrawCounters& counters = Service<DrawCounters>() = {};
    std::vector<Vector3> vertices = mesh.Vertices();
    // Moves the quad from -1..1 to 0..2 in x, which leaves the left half of the view black.
    for (Vector3& vertex : vertices) vertex.x += 1;
    mesh.SetVertices(vertices);
    EXPECT_THAT(Quarters(Draw()), AreColors(Color::black, red, Color::black, red));
    EXPECT_EQ(counters.drawCalls, 1);
    EXPECT_EQ(counters.meshUploads, 1);
    EXPECT_EQ(counters.textureUploads, 0);
}

TEST_F(CameraTest, LightsReachTheirLayersFromTheFront) {
    const Ref<Material> matte = Plain(Color::white, "Standard");
    // Without gloss no highlight disturbs the exact colors expected below.
    matte->SetFloat("_Glossiness", 0);
    Mesh& mesh = *AddQuad(matte, {-1, -1, 1, 2}).GetGameObject().RequireComponent<MeshFilter>().mesh;
    mesh.SetColors(std::vector(4, green));  // A lit surface ignores them.
    AddQuad(matte, {0, -1, 1, 2}).GetGameObject().SetLayer(8);
    Service<Rendering>().ambientLight = blue;
    Light& sun = Spawn<Light>();
    sun.type = LightType::Directional;
    sun.color = red;
    // Mask 1 holds layer 0 only. The left quad gets red sun plus blue ambient light, while the
    // right one, on layer 8, keeps the blue alone.
    sun.cullingMask = 1;
    const Color lit{1, 0, 1, 1};
    EXPECT_THAT(Quarters(Draw()), AreColors(lit, blue, lit, blue));

    // Now the sun shines on the backs of the quads and adds nothing.
    sun.GetTransform().SetEulerAngles({0, 180, 0});
    EXPECT_THAT(Quarters(Draw()), AreColors(blue, blue, blue, blue));

    sun.type = LightType::Point;
    sun.range = 1;
    // The middle of the top left quarter is 0.2 away. That of the bottom left is sqrt(1 + 0.04),
    // about 1.02, just beyond the range of 1.
    sun.GetTransform().SetPosition({-0.5f, 0.5f, -0.2f});
    const std::vector<Color32> pointLit = Quarters(Draw());
    EXPECT_EQ(pointLit[0].r, 0);
    EXPECT_GT(pointLit[2].r, 200);
}

TEST_F(CameraTest, ANormalMapTiltsTowardsTheLight) {
    const Ref<Material> material = Plain(Color::white, "Standard");
    AddQuad(material);
    Light& sun = Spawn<Light>();
    sun.type = LightType::Directional;
    sun.GetTransform().SetEulerAngles({50, 50, 0});  // From the top left.
    // A map of one color tilts the whole quad evenly. In red and green 128 is level, so 200 and 56
    // tilt equally far to opposite sides.
    const auto brightness = [&](Color32 texel) {
        material->SetTexture("_BumpMap", &Texture2D::Solid(texel));
        return DrawCenter().r;
    };
    EXPECT_GT(brightness({128, 200, 230, 255}), brightness({128, 56, 230, 255}) + 50);
    EXPECT_GT(brightness({56, 128, 230, 255}), brightness({200, 128, 230, 255}) + 50);
}

TEST_F(CameraTest, SurvivesSenselessSettings) {
    AddQuad(Plain(red));
    // This camera clears nothing and draws no layer, so the red quad must survive whatever values
    // it is given.
    Camera& odd = AddCamera();
    odd.clearFlags = CameraClearFlags::Nothing;
    odd.cullingMask = 0;
    for (const float value : {0.0f, -1.0f, NAN, INFINITY}) {
        odd.orthographicSize = odd.fieldOfView = odd.nearClipPlane = odd.farClipPlane = odd.depth = value;
        odd.orthographic = !odd.orthographic;
        odd.ScreenPointToRay({value, value});
        EXPECT_THAT(DrawCenter(), IsColor(red));
        // Set after drawing, so a rectangle is first used in the following round, together with
        // the next value.
        odd.rect = {value, 0, 1, value};
    }
}

}  // namespace
}  // namespace vantro
