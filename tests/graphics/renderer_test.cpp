/*
 * Draws small scenes and compares the centre or the four quarters of the picture with expected
 * colours. Covered are the order of blended draws, culling, materials and their private copies,
 * sprites, incomplete data, scene files and extra draw sources. Quarters are listed bottom left,
 * bottom right, top left, top right. Many tests change one property after another on the same
 * objects, so their steps depend on the state left by those before.
 */
#include "engine/graphics/draw_item.h"
#include "engine/graphics/rendering.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_file.h"
#include "support/drawing_test.h"

namespace vantro {
namespace {

using RendererTest = DrawingTest;

// Hands out prepared items. World items are appended, so what the list already holds stays; the
// overlay list is replaced.
struct FixedDraws : DrawSource {
    void CollectDraws(Camera&, std::vector<DrawItem>& items) override {
        items.insert(items.end(), inWorld.begin(), inWorld.end());
    }
    void CollectOverlay(std::vector<DrawItem>& items) override { items = onScreen; }

    std::vector<DrawItem> inWorld;
    std::vector<DrawItem> onScreen;
};

// Every step brings in a stronger rule that overturns the result of the weaker ones set before it,
// so the steps cannot be reordered.
TEST_F(RendererTest, BlendedThingsGoByLayerThenOrderThenQueueThenDistance) {
    MeshRenderer& first = AddQuad(Plain(red, "Sprite"));
    MeshRenderer& second = AddQuad(Plain(green, "Sprite"));
    // With all else equal, the quad added later is drawn on top.
    EXPECT_THAT(DrawCenter(), IsColor(green));
    // Farther things are drawn first, so red now covers green.
    second.GetTransform().SetPosition({0, 0, 1});
    EXPECT_THAT(DrawCenter(), IsColor(red));
    second.SharedMaterial()->SetQueue(RenderQueue::transparent + 1);
    EXPECT_THAT(DrawCenter(), IsColor(green));
    first.sortingOrder = 1;
    EXPECT_THAT(DrawCenter(), IsColor(red));
    first.sortingLayerName = "Background";
    EXPECT_THAT(DrawCenter(), IsColor(green));

    // A solid thing hides what is behind it, whatever the order.
    AddQuad(Plain(blue), {-1, -1, 2, 2}, 0.5f).sortingOrder = 9;
    // Green at z 1 fails the depth test against the blue quad at 0.5, while red at z 0 lies in
    // front of it. Blue's order of 9 does not lift it over red.
    EXPECT_THAT(DrawCenter(), IsColor(red));
}

TEST_F(RendererTest, BackFacesAreCulledButMirroredObjectsAreNot) {
    Transform& quad = AddQuad(Plain(red)).GetTransform();
    // A negative scale reverses the winding on screen, and the culling has to allow for that or
    // the front would vanish.
    quad.SetLocalScale({-1, 1, 1});
    EXPECT_THAT(DrawCenter(), IsColor(red));
    // Turned by half a circle, the mirrored quad shows its real back, which is culled.
    quad.SetEulerAngles({0, 180, 0});
    EXPECT_THAT(DrawCenter(), IsColor(Color::black));
}

TEST_F(RendererTest, EachMaterialDrawsTheMesh) {
    // The empty slot is skipped without stopping the blue after it, which blends at half strength
    // over the red.
    AddQuad(nullptr).sharedMaterials = {Plain(red), nullptr, Plain(blue.WithAlpha(0.5f), "Sprite")};
    EXPECT_THAT(DrawCenter(), IsColor(Color{0.5f, 0, 0.5f, 1}));
}

TEST_F(RendererTest, OwnMaterialsAndPropertiesLeaveTheSharedOneAlone) {
    const Ref<Material> shared = Plain(red);
    MeshRenderer& owner = AddQuad(shared, {-1, -1, 1, 1});
    // Properties set on the renderer override the colour for this quad without touching or copying
    // the material.
    AddQuad(shared, {0, -1, 1, 1}).properties.SetColor("_Color", blue);
    AddQuad(shared, {-1, 0, 2, 1});

    owner.OwnMaterial()->SetMainColor(green);
    // A second call returns the same copy: the green is still drawn and the name has gained one
    // suffix, not two.
    EXPECT_EQ(owner.OwnMaterial()->Name(), "Unlit (Instance)");
    EXPECT_THAT(Quarters(Draw()), AreColors(green, blue, red, red));

    // Going back to the shared material leaves the private copy without a user, and after a step
    // the shared one is the sole material in the store.
    owner.SetSharedMaterial(shared);
    Step();
    EXPECT_EQ(Service<ObjectStore>().Count(TypeOf<Material>()), 1u);
}

TEST_F(RendererTest, WhatIsDestroyedOrIncompleteIsLeftOut) {
    const Ref<Texture2D> texture = Create<Texture2D>(FourColors());
    MeshRenderer& renderer = AddQuad(Plain(green));
    Mesh& mesh = *renderer.GetGameObject().RequireComponent<MeshFilter>().mesh;
    renderer.SharedMaterial()->SetMainTexture(texture);
    // Drawing once first makes sure the texture has been in use before it is destroyed.
    Draw();
    DestroyImmediate(texture);
    // One colour for four vertices does not match, so it is ignored; otherwise the quad would not
    // stay green.
    mesh.SetColors(std::array{red});
    EXPECT_THAT(DrawCenter(), IsColor(green));

    // Index 4 lies past the four vertices. The whole mesh is left out, not just the bad triangle.
    mesh.SetTriangles(std::array{0, 1, 2, 2, 3, 0, 0, 1, 4});
    EXPECT_THAT(DrawCenter(), IsColor(Color::black));
    // Valid triangles are put back so that the black picture below can be blamed on the missing
    // shader alone.
    mesh.SetTriangles(std::array{0, 1, 2, 2, 3, 0});
    DestroyImmediate(renderer.SharedMaterial()->shader);
    EXPECT_THAT(DrawCenter(), IsColor(Color::black));
}

TEST_F(RendererTest, ASpriteShowsItsPartAroundItsPivotTintedAndFlipped) {
    const Ref<Texture2D> atlas = Create<Texture2D>(FourColors(8));
    SpriteRenderer& renderer = Spawn<SpriteRenderer>();
    // The upper half of the 8 x 8 atlas at 4 pixels to the unit is 2 wide and 1 high. With the
    // pivot in the middle of its lower edge it spans x from -1 to 1 and y from 0 to 1.
    renderer.sprite = Create<Sprite>(*atlas, Rect{0, 4, 8, 4}, Vector2(0.5f, 0), 4.0f);
    renderer.color = {0, 1, 1, 1};
    EXPECT_EQ(renderer.GetBounds(), Bounds::FromCorners({-1, 0, 0}, {1, 1, 0}));
    // The part holds blue and white. The tint 0 1 1 leaves blue as it is and turns white into the
    // tint itself.
    EXPECT_THAT(Quarters(Draw()), AreColors(Color::black, Color::black, blue, renderer.color));

    SpriteRenderer& copy = Instantiate(renderer.GetGameObject()).RequireComponent<SpriteRenderer>();
    // Flipping goes around the pivot, so the copy hangs below it and fills the lower half, with
    // its left and right swapped.
    copy.flipX = copy.flipY = true;
    EXPECT_THAT(Quarters(Draw()), AreColors(renderer.color, blue, blue, renderer.color));

    // Starting at x 4 with width 8, the part would reach 12 in a picture 8 wide.
    EXPECT_THAT(ErrorOf([&] { Create<Sprite>(*atlas, Rect{4, 4, 8, 4}); }), HasSubstr("does not lie inside"));
}

TEST_F(RendererTest, ASceneFileCanHoldAWholePicture) {
    // The light has no intensity and the base colour is black, so the green has to come from the
    // emission, which needs both the mesh and the material written inline.
    AddSceneObjects(R"({"objects": [
        {"components": [{"type": "Light", "lightType": "Directional", "intensity": 0}]},
        {"components": [
            {"type": "MeshFilter", "mesh": {"vertices": [[-3, -2, 0], [0, 4, 0], [3, -2, 0]], "triangles": [0, 1, 2]}},
            {"type": "MeshRenderer", "sharedMaterial": {"shader": "Shaders/Standard", "keywords": ["_EMISSION"],
                "colors": {"_Color": "#000000", "_EmissionColor": "#00FF00"}}}]}]})");
    EXPECT_THAT(DrawCenter(), IsColor(green));
}

TEST_F(RendererTest, SourcesJoinTheSortAndOverlaysComeLastWithStencils) {
    FixedDraws source;
    Service<Rendering>().AddSource(source);
    // The source is a local variable, so it must be unregistered before it goes out of scope. The
    // guard is declared after it and therefore runs first, even if the test leaves early.
    const ScopeGuard remove([&] { Service<Rendering>().RemoveSource(source); });
    const Ref<Mesh> world = Mesh::Quad({-1, -1, 2, 2});
    // Overlay rectangles are in pixels from the bottom left, unlike the world quad above.
    const Ref<Mesh> left = Mesh::Quad({0, 0, 16, 32}), top = Mesh::Quad({0, 16, 32, 16});
    Material* material = &Material::DefaultSprite();

    AddQuad(Plain(red, "Sprite"), {0, -1, 1, 2}).sortingOrder = 1;
    source.inWorld = {{.mesh = world, .material = material, .tint = green}};
    // The first item paints nothing and writes 1 into the stencil over the left half. The second
    // covers the upper half but passes only where the stencil is 1, which leaves the top left
    // quarter blue.
    source.onScreen = {
        {.mesh = left,
         .material = material,
         .stencil = Stencil{.reference = 1, .pass = StencilOp::Replace},
         .writesColor = false},
        {.mesh = top, .material = material, .tint = blue, .stencil = Stencil{CompareFunction::Equal, 1}}};
    EXPECT_THAT(Quarters(Draw()), AreColors(green, red, blue, red));

    // Without a camera the world items are gone, yet the overlay is still drawn.
    camera.SetEnabled(false);
    EXPECT_THAT(Quarters(Draw()), AreColors(Color::black, Color::black, blue, Color::black));
}

}  // namespace
}  // namespace vantro
