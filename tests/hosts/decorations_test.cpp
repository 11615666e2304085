/*
 * Checks how a slime's decorations are placed, counted, created over time, drawn in order and
 * moved with the soft body. Most tests fill in the child settings, call Create and then count
 * through DecorationObjects, which first runs a frame so that destroyed objects are gone. Slow
 * creation runs as a task, so those tests step frames and look at the state in between.
 */
#include "engine/assets/resources.h"
#include "host_fixture.h"
#include "slime/hosts/decoration_placement.h"
#include "slime/hosts/slime_core.h"
#include "slime/records/resource_folders.h"

namespace vantro {
namespace {

using DecorationsTest = HostTest<SlimeCore>;

TEST(DecorationPlacement, FillsTheVisibleWindowSquareBySquare) {
    const SlimeGrid grid;
    const GridWindow visible = GridWindow::Visible(grid, {-0.5f, 0}, {1.5f, 1});
    EXPECT_EQ(visible.min, glm::ivec2(8, 1));
    EXPECT_EQ(visible.max, glm::ivec2(32, 39));

    Random random(1);
    // Rows have 41 vertices, so the remainder is the column and the quotient is the row; halving
    // both gives a square of two by two. The window of 20 by 20 holds 10 by 10 such squares, one
    // for each decoration. Number 37 belongs in square (12, 8), which is columns 24 and 25 and
    // rows 16 and 17.
    const std::vector<int> vertices = PlaceDecorations(grid, {{10, 10}, {30, 30}}, 100, random).vertices;
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(glm::ivec2(vertices.at(i) % 41, vertices.at(i) / 41) / 2, glm::ivec2(5 + i % 10, 5 + i / 10));
    }
    // A lone decoration belongs near the middle of the window, (1 + 39) / 2 = 20 on both axes, not
    // in its first corner.
    const int only = PlaceDecorations(grid, {{1, 1}, {39, 39}}, 1, random).vertices.at(0);
    EXPECT_THAT(Vector2(only % 41, only / 41), IsNear(Vector2(20), 4.3f));
}

TEST_F(DecorationsTest, TheCountFollowsQualityAndIsBounded) {
    // Low quality keeps a quarter, 80 becoming 20. A grid of two columns has only edge vertices
    // and gets none, while one of three has an inner column, where a huge count stops at the cap.
    const struct {
        int count;
        RenderQuality quality;
        int columns;
        int made;
    } cases[] = {
        {80, RenderQuality::High, 41, 80}, {80, RenderQuality::Low, 41, 20},
        {0, RenderQuality::High, 41, 0},   {-5, RenderQuality::High, 41, 0},
        {9, RenderQuality::High, 2, 0},    {INT32_MAX, RenderQuality::High, 3, Decorations::mostDecorations},
    };
    for (const auto& [count, quality, columns, made] : cases) {
        Service<SlimeQuality>().renderQuality = quality;
        GiveDecorations(count);
        slime.meshXPointCount = columns;
        slime.Create();
        EXPECT_EQ(DecorationObjects(), made) << count;
    }
}

TEST_F(DecorationsTest, FaultySettingsAreNamedAndMakeNone) {
    GiveDecorations(5);
    slime.childMaterials[1] = nullptr;
    slime.Create();
    slime.childMaterials.clear();
    slime.Create();
    EXPECT_THAT(TakeLog(),
                testing::IsSupersetOf({"null material is not allowed in child object", "Missing child material"}));

    // Also puts back the materials cleared above, so that only the child object is at fault.
    GiveDecorations(50);
    slime.childObject = slime.SlimeChildren;
    EXPECT_THAT(ErrorOf([&] { slime.Create(); }), HasSubstr("itself"));
    EXPECT_EQ(DecorationObjects(), 0);
    // The flag must be down even after an exception, or later creations would be refused as
    // overlapping.
    EXPECT_FALSE(slime.IsChildCreationRunning());
}

TEST_F(DecorationsTest, ASlowCreationRefusesAnotherButYieldsToARebuildOrAStop) {
    // Builds the slime before any decorations are set, so that the task below has a finished mesh
    // to work on.
    slime.Create();
    GiveDecorations(20);
    const TaskHandle slow = slime.StartTask(slime.CreateChildObjects(40));
    Step(20);
    // About half of the 20 exist by now, so the calls that follow meet a creation that is still
    // under way.
    EXPECT_NEAR(slime.children.size(), 11, 1);
    slime.CreateAllChildObjects();
    EXPECT_THAT(TakeLog(), Contains("Can't run multiple child creations"));

    slime.childCount = 7;
    slime.Create();
    // Exactly 7 shows that the rebuild removed the partial set and that the old task added nothing
    // afterwards.
    EXPECT_EQ(DecorationObjects(), 7);
    EXPECT_FALSE(slow.IsRunning());

    // Stopping the handle skips the rest of the task, yet the running flag must still be cleared.
    slime.StartTask(slime.CreateChildObjects(40)).Stop();
    EXPECT_FALSE(slime.IsChildCreationRunning());

    // Run by another, it outlives the slime.
    const TaskHandle orphan = Spawn<MeshFilter>().StartTask(slime.CreateChildObjects(40));
    Destroy(&slime.GetGameObject());
    // The task belongs to another object, so destroying the slime does not end it directly; it has
    // to finish by itself within these frames.
    Step(3);
    EXPECT_FALSE(orphan.IsRunning());
}

TEST_F(DecorationsTest, SharedMaterialsAreLoweredFromTheirOwnQueuesAtEveryBuild) {
    GiveDecorations(4);
    const Ref<Material> bead = RequireResource<Material>("Materials/Bead");
    const Ref<Material> glitter = RequireResource<Material>("Materials/Glitter");
    const int beadQueue = bead->Queue();
    const int glitterQueue = glitter->Queue();
    slime.childMaterials = {bead, glitter};
    AddSceneObjects(R"({"objects": [{"template": "Templates/Slime"}]})");
    auto& other = Service<Scene>().Roots().back()->GetGameObject().AddComponent<SlimeCore>();
    other.childObject = slime.childObject;
    other.childMaterials = {glitter, bead};
    other.childCount = 4;

    // The second material in a slime's list is the one lowered by 1. The two slimes list the pair
    // in opposite orders, so each build must undo the other's change. Lowering from the current
    // queue instead of the material's own would drift further with every round.
    for (int build = 1; build <= 10; ++build) {
        slime.Create();
        EXPECT_EQ(glitter->Queue(), glitterQueue - 1) << build;
        EXPECT_EQ(bead->Queue(), beadQueue) << build;
        other.Create();
        EXPECT_EQ(bead->Queue(), beadQueue - 1) << build;
        EXPECT_EQ(glitter->Queue(), glitterQueue) << build;
    }

    // A queue that a script sets is the one to lower from, and it is what stays once no slime uses the material.
    glitter->SetQueue(2500);
    slime.Create();
    EXPECT_EQ(glitter->Queue(), 2499);
    Destroy(&other.GetGameObject());
    Destroy(&slime.GetGameObject());
    Step();
    EXPECT_EQ(bead->Queue(), beadQueue);
    EXPECT_EQ(glitter->Queue(), 2500);
}

TEST_F(DecorationsTest, ADecorationRidesTiltsTurnsAndStretchesWithItsCell) {
    slime.Create();
    // A copy, so bending its points leaves the slime's own body as it was.
    SoftBody body = slime.body;
    // Stretched along x, sheared upward, and sloping in depth.
    for (Vector3& p : body.meshPointPos) p = {p.x * 1.1f, p.y + 0.55f * p.x, 0.1f * (p.x + p.y)};

    Transform& eye = GameObject::New("Eye").GetTransform();
    Transform& bead = GameObject::New("Bead").GetTransform();
    SlimeChild placed = SlimeChild::Placed(eye.GetGameObject(), slime.vi(20, 20), 2, true, -0.7f, 180);
    SlimeChild scattered =
        SlimeChild::Scattered(bead.GetGameObject(), slime.vi(20, 20), 1, 0, false, true, Service<Random>());
    // Taken before the updates, so that dividing by it leaves only the stretch that they add.
    const float size = bead.LocalScale().x;
    for (int i = 0; i < 300; ++i) {
        placed.Update(body);
        scattered.Update(body);
    }
    EXPECT_THAT(eye.Position(), IsNear(Vector3(0.14f, 0.19f, -0.88f), 0.25f));
    EXPECT_NEAR(eye.Position().z, -0.875f, 0.026f);
    EXPECT_THAT(eye.LocalEulerAngles(), IsNear(Vector3(5, 10, 190), 0.01f));
    // The placed one keeps its scale exactly although the cell is stretched; the scattered one
    // below takes on the stretch.
    EXPECT_EQ(eye.LocalScale(), Vector3(2));
    EXPECT_THAT(bead.LocalScale() / size, IsNear(Vector3(1.1f, 0.96f, 1), 1e-3f));
}

}  // namespace
}  // namespace vantro
