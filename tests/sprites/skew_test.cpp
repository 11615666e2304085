/*
 * Checks the shape and the drawing of sheared, leaning pictures, both as a sprite in the scene and
 * as a graphic on a canvas. The geometry test changes one sprite through Lua, steps a frame and
 * reads the corners from the same mesh each time, so its changes build on each other. The other
 * tests compare drawn colours. Corners run top right, bottom right, bottom left, top left.
 */
#include "activities/sprites/skewed_graphic.h"
#include "activities/sprites/skewed_sprite.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/canvas/canvas.h"
#include "support/drawing_test.h"
#include "support/lua.h"

namespace vantro {
namespace {

class SkewTest : public DrawingTest {
protected:
    static Ref<Sprite> Picture(int side, std::optional<Rect> area = {}) {
        return Create<Sprite>(*Create<Texture2D>(FourColors(side)), area);
    }

    static auto AreCorners(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
        const auto near = [](Vector2 corner) { return IsNear(Vector3(corner, 0), 1e-5); };
        return ElementsAre(near(a), near(b), near(c), near(d));
    }
};

TEST_F(SkewTest, TheQuadFollowsPivotShearAndLean) {
    auto& skewed = Spawn<USprite>();
    skewed.SetSprite(Picture(200, Rect{0, 100, 200, 100}));
    const Mesh& mesh = *skewed.GetMeshFilter().mesh;
    SetGlobal("s", skewed);
    const auto after = [&](const std::string& change) {
        RunLua(change);
        Step();
        return mesh.Vertices();
    };
    EXPECT_THAT(mesh.Uvs(), ElementsAre(Vector2(1, 1), Vector2(1, 0.5f), Vector2(0, 0.5f), Vector2(0, 1)));
    // The lean turns the 2 by 1 quad into an uneven shape: the top edge is 1.8 wide and the bottom
    // 2.2, while the right side is 1.2 tall and the left 0.8.
    EXPECT_THAT(after("s.transform.localEulerAngles = VantroEngine.Vector3(30, 90, 0)  s.perspectiveRange = 2"),
                AreCorners({0.9f, 0.6f}, {1.1f, -0.6f}, {-1.1f, -0.4f}, {-0.9f, 0.4f}));
    // The pivot reads back as 1.5, yet the corners are those of a pivot held to (1, 0): the right
    // and bottom edges lie on 0.
    EXPECT_THAT(
        after("s.rotatePerspective = false  s.pivot = VantroEngine.Vector2(1.5, -0.2)  assert(s.pivot.x == 1.5)"),
        AreCorners({0, 1}, {0, 0}, {-2, 0}, {-2, 1}));
    // The corners equal a shear of 1 on both axes, so (-2, 1) goes to (-2 + 1, 1 - 2) = (-1, -1),
    // and the NaN assigned last does not reach them.
    EXPECT_THAT(after("s.skewX = 0.5  s.skewY = 2  s.skewX = 2.5  s.skewY = 0/0"),
                AreCorners({1, 1}, {0, 0}, {-2, -2}, {-1, -1}));

    // The copy needs a mesh of its own, or clearing the first sprite would flatten it too. It must
    // also not gain a second renderer.
    auto& copy = Instantiate(skewed.GetGameObject()).RequireComponent<USprite>();
    EXPECT_THAT(after("s.sprite = nil"), AreCorners({}, {}, {}, {}));
    EXPECT_EQ(mesh.Uvs().front(), Vector2(1, 1));
    EXPECT_THAT(copy.GetMeshFilter().mesh->Vertices(), AreCorners({1, 1}, {0, 0}, {-2, -2}, {-1, -1}));
    EXPECT_EQ(copy.GetGameObject().GetComponents<MeshRenderer>().size(), 1u);
}

TEST_F(SkewTest, ASpriteIsDrawnTintedAndInItsOrder) {
    auto& skewed = Spawn<USprite>();
    skewed.SetSprite(Picture(200));
    skewed.color = {1, 1, 0, 1};
    // Yellow leaves red and green alone, turns blue to black and white to yellow.
    EXPECT_THAT(Quarters(Draw()), AreColors(red, green, Color::black, skewed.color));

    AddQuad(Plain(blue, "Sprite"), {-1, -1, 2, 2}, -1);
    EXPECT_THAT(DrawCenter(), IsColor(blue));
    skewed.SetSortingOrder(1);
    EXPECT_THAT(Quarters(Draw()).front(), IsColor(red));
}

TEST_F(SkewTest, AGraphicIsRedrawnAndResizedWhenItsShapeChanges) {
    auto& skewed = Spawn<USpriteFenu>("Skewed", &Spawn<Canvas>().GetTransform());
    skewed.SetSprite(Picture(screenSide));
    EXPECT_THAT(Quarters(Draw()), AreColors(red, green, blue, Color::white));

    skewed.Quad().SetSkew(0, 2);
    skewed.SetColor({0, 1, 1, 1});
    // Cyan leaves green as it is and blackens red, so green in the first quarter, where red was,
    // shows that the sheared shape was redrawn. The rectangle grows from one side to 1 + 2 = 3
    // sides.
    EXPECT_THAT(Quarters(Draw()), AreColors(green, Color::black, Color::black, blue));
    EXPECT_EQ(skewed.GetRectTransform().GetRect().Size(), Vector2(3 * screenSide, screenSide));
}

}  // namespace
}  // namespace vantro
