/*
 * Holds the soft body to its promises as a whole: the same motion as a plain version, no
 * allocation while stepping, recovery from wild tunables, refusal of bad grids, and the effects of
 * room, shaking and refraction. Most state is checked through the body's own arrays after single
 * steps.
 */
#include "soft_body_fixture.h"
#include "support/allocation_count.h"
#include "support/plain_simulation.h"

namespace vantro {
namespace {

TEST_F(SoftBodyTest, SortedSpringsGiveExactlyWhatPlainOnesDo) {
    for (const SlimeGrid& grid : {SlimeGrid{}, SlimeGrid{24, 13, 6, 9}, SlimeGrid{2, 2}, SlimeGrid{3, 8}}) {
        // The pokes and bubbles of the first five steps bring the sheet into motion. Then bubbles
        // are turned off, because they draw random numbers and `PlainStep` is given no source of
        // them.
        tunables = {.tightnessFactor = 1.1f, .applyInitialForces = true, .bubbleFrequency = 1, .isStickyBubble = true};
        Build(grid);
        for (int i = 0; i < 5; ++i) Step();
        tunables.bubbleFrequency = 0;
        At(1, 1) = At(1, 0);  // A spring of no length.

        SoftBody plain = body;
        for (int i = 0; i < 30; ++i) {
            Step();
            PlainStep(plain, tunables, grid.Triangles());
        }
        // Positions must match to the last bit after 30 steps, so even adding the same forces in
        // another order would fail here. Only the normals have some leeway.
        EXPECT_TRUE(body.meshPointPos == plain.meshPointPos) << grid.meshXPointCount;
        for (size_t i = 0; i < body.normals.size(); ++i) ASSERT_THAT(body.normals[i], IsNear(plain.normals[i], 1e-3f));
    }
}

TEST_F(SoftBodyTest, AStepAllocatesNothing) {
    tunables = {.bubbleFrequency = 1, .isStickyBubble = true, .refractionLevel = 1};
    Build();
    // The fingers are built before the count is read, so that only stepping is measured. The first
    // step counts too: whatever memory it needs must come from `Build`.
    const std::vector<FingerStroke> fingers = {{{0, 0, 0}, {1, 0, 0}}, {{2, 2, 0}, {2, 2, 0}, true}};
    const size_t before = allocationCount;
    for (int i = 0; i < 50; ++i) Step(fingers);
    EXPECT_EQ(allocationCount, before);
}

TEST_F(SoftBodyTest, ABodyThatFliesApartStartsOver) {
    for (SlimeTunables wild : {SlimeTunables{.velocityDecay = -50}, {.stretchFactor = 3}, {.physicsSpeed = 1e30f}}) {
        wild.applyInitialForces = true;
        tunables = wild;
        Build({9, 9});
        for (int i = 0; i < 100; ++i) {
            Step();
            // Checked after each step, not just at the end. A NaN fails as well, since it is never
            // less than anything.
            for (const Vector3& position : body.meshPointPos) ASSERT_LT(glm::length(position), 1e7f);
        }
    }
}

TEST_F(SoftBodyTest, AnUnusableGridIsRefusedAndTheBodyKept) {
    Build({9, 7});
    for (const int count : {1, 0, -4, 100'000}) {
        EXPECT_THAT(ErrorOf([&] { Build({41, count}); }), HasSubstr("must be from 2 to 512"));
        // The refused build must leave the old 63 points in place.
        EXPECT_EQ(body.meshPointPos.size(), 9u * 7);
    }
}

TEST_F(SoftBodyTest, OnlyASheetWithRoomGetsPokesAndBubbles) {
    tunables = {.applyInitialForces = true, .bubbleFrequency = 1};
    // Seven columns are the fewest with room. With six, both velocities are zero, so the check for
    // half the poke at the neighbour still holds.
    for (const int columns : {6, 7}) {
        Build({columns, 7});
        EXPECT_EQ(VertexAt(3, 3).velocity.z != 0, columns == 7);
        EXPECT_EQ(VertexAt(4, 3).velocity.z, VertexAt(3, 3).velocity.z / 2);
        EXPECT_EQ(Step().bubbleRose, columns == 7);
    }
}

TEST_F(SoftBodyTest, AShakeBringsFullSpeedBackWithHeavyDamping) {
    tunables.physicsSpeed = 0.5f;
    BuildLimp();
    // Sixty steps bring the speed down to the tunable, and building again does not disturb it.
    for (int i = 0; i < 60; ++i) Step();
    Build();
    EXPECT_NEAR(body.currentPhysicsSpeed, 0.5f, 1e-4f);

    VertexAt(9, 9).velocity = {1, 0, 100};
    vantro::Step(body, tunables, {.isShaken = true}, random);
    // One shaken step lifts the speed from 0.5 to 0.9 and damps the sideways velocity from 1 to
    // 0.7. The velocity of 100 gets the vertex no further than z = 6.
    EXPECT_FLOAT_EQ(body.currentPhysicsSpeed, 0.9f);
    EXPECT_FLOAT_EQ(VertexAt(9, 9).velocity.x, 0.7f);
    EXPECT_EQ(At(9, 9).z, 6);
}

TEST_F(SoftBodyTest, RefractionThatIsTurnedOffWritesOnceMore) {
    Build();
    EXPECT_FALSE(Step().uvsChanged);
    tunables.refractionLevel = 0.5f;
    EXPECT_TRUE(Step().uvsChanged);
    // Without the one extra write, the coordinates would stay bent for good. It puts back the
    // plain ones, position / 10 + 0.5, so x = -2.5 gives 0.25; after that nothing changes any
    // more.
    tunables.refractionLevel = 0;
    EXPECT_TRUE(Step().uvsChanged);
    EXPECT_THAT(body.uvs[body.grid.vi(7, 9)], IsNear(Vector2(At(7, 9)) / 10.0f + 0.5f, 1e-6f));
    EXPECT_FALSE(Step().uvsChanged);
}

}  // namespace
}  // namespace vantro
