/*
 * Checks how fingers and bubbles move the soft body, and how a vertex is kept from crossing the
 * ring of its neighbours. The body tests set `tunables`, build a limp sheet so that no elastic
 * pull blurs the result, take single steps and compare positions, velocities and events with
 * numbers worked out by hand. The flip test calls its function directly and needs no body.
 */
#include "slime/simulation/flip_protection.h"
#include "soft_body_fixture.h"

namespace vantro {
namespace {

// The vertex (20, 20) lies at the origin, and its neighbours a quarter away.
using FingerTest = SoftBodyTest;

const FingerStroke restAtOrigin;

TEST_F(FingerTest, ARestingFingerDentsOrLiftsWhatItPins) {
    for (const float press : {0.5f, -0.5f}) {
        tunables.fingerPressStrength = press;
        BuildLimp();
        Step({restAtOrigin});
        // A strength of 0.5 gives z = 0.6 * 0.3 * 0.5 = 0.09, and -0.5 gives -0.09. Of the
        // vertices below, (23, 20) is 0.75 away and pinned, while (23, 22) is about 0.9 away and
        // free.
        EXPECT_THAT(At(20, 20), IsNear(Vector3(0, 0, 0.6f * 0.3f * press), 1e-5f));
        EXPECT_TRUE(VertexAt(23, 20).isCurrentlyFixed);
        EXPECT_FALSE(VertexAt(23, 22).isCurrentlyFixed);
        // A pin lasts only as long as the finger: one step without it clears the flag.
        Step();
        EXPECT_FALSE(VertexAt(20, 20).isCurrentlyFixed);
    }
}

TEST_F(FingerTest, AFingerWithoutRadiusOrPlaceTouchesNothing) {
    BuildLimp();
    Step({{Vector3(NAN), Vector3(INFINITY)}});
    tunables.fingerRadius = 0;
    Step({restAtOrigin});
    // Compared exactly, since not a single vertex may move, and one NaN would make the arrays
    // differ.
    EXPECT_TRUE(body.meshPointPos == body.origPos);
}

TEST_F(FingerTest, FingersAddUpAndADragHasItsLimit) {
    const FingerStroke nudge{{0, 0, 0}, {0.1f, 0, 0}};
    // Two nudges of 0.1 add up to 0.2. Under the limit of 0.03 the vertex stays at 0; it is not
    // moved by the permitted 0.03.
    for (const auto& [constraint, x] : {std::pair(0.2f, 0.2f), std::pair(0.03f, 0.0f)}) {
        tunables.relativeMovementConstraint = constraint;
        BuildLimp();
        Step({nudge, nudge});
        EXPECT_NEAR(At(20, 20).x, x, 1e-4f);
    }
}

TEST_F(FingerTest, ALiftingFingerKicksOnceForEachSubStep) {
    // A lift on the spot kicks once, by -0.2 at depth -1. A drag of 0.9 kicks three times and one
    // of 3 five times. At depth 2 the kick is 1.3 times as strong, and with a poke effect it turns
    // upwards in z and gains a part in y.
    const struct {
        float depth, poke, move;
        Vector3 kick;
    } cases[] = {
        {-1, 0.3f, 0, {0, 0, -0.2f}},
        {2, 0, 0, {0, 0, -0.2f * 1.3f}},
        {2, 0.3f, 0, {0, 0.3f * 2 * 0.65f, 0.6f * 1.3f}},
        {-1, 0, 0.9f, {0, 0, -0.2f * 3}},
        {-1, 0, 3, {0, 0, -0.2f * 5}},
    };
    for (const auto& [depth, poke, move, kick] : cases) {
        // This resets the other tunables to their defaults, so `BuildLimp` has to come after it to
        // zero its two again. The depth is set last, because building flattens the sheet.
        tunables = {.fingerRadius = 5, .materialStickiness = 0.1f, .pokeEffect = poke};
        BuildLimp();
        At(20, 20).z = depth;
        EXPECT_TRUE(Step({{{0, 0, 0}, {move, 0, 0}, true}}).released);
        EXPECT_THAT(VertexAt(20, 20).velocity, IsNear(kick, 1e-5f));
    }
    EXPECT_FALSE(Step({{{50, 0, 0}, {50, 0, 0}, true}}).released);
}

TEST(FlipProtection, ShortensOrRefusesAMoveAcrossTheRing) {
    using enum FlipProtectionLevel;
    // The neighbours go round in order. The way from the centre to (2, 1) crosses the edge x = 1
    // at (1, 0.5), and nine tenths of that is (0.9, 0.45). Only x and y are shortened; z arrives
    // at 7. The high level refuses such a move whole, z included.
    const Neighbours ring{{1, 0, 0}, {0, -1, 0}, {-1, -1, 0}, {-1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    const Vector3 centre, outside(3, 0, 0);
    const struct {
        FlipProtectionLevel level;
        Vector3 from, to, result;
    } cases[] = {
        {None, centre, {2, 1, 7}, {2, 1, 7}},
        {Low, centre, {2, 1, 7}, {0.9f, 0.45f, 7}},
        {Low, centre, {0, -2, 7}, {0, -0.9f, 7}},
        {Med, centre, {2, 1, 7}, {0.9f, 0.45f, 7}},
        {High, centre, {2, 1, 7}, centre},
        {High, centre, {0.5f, 0.2f, 7}, {0.5f, 0.2f, 7}},
        // A vertex that is already outside crosses nothing, and only the test for folds stops it.
        {Low, outside, {4, 0, 7}, {4, 0, 7}},
        {Med, outside, {4, 0, 7}, outside},
    };
    for (const auto& [level, from, to, result] : cases) {
        EXPECT_THAT(ProtectFromFlip(from, to, ring, level), IsNear(result, 1e-5f)) << static_cast<int>(level);
    }
}

// On a sheet of seven by seven, a bubble can only rise at (3, 3), the origin.
class BubbleTest : public SoftBodyTest {
protected:
    // Seven points over a width of 6 lie one unit apart, so (4, 3) starts at (1, 0). At frequency
    // 1 a bubble rises in the first step that allows it.
    void BuildBubbling(bool isSticky) {
        tunables = {.fingerRadius = 0.5f, .bubbleFrequency = 1, .isStickyBubble = isSticky};
        BuildLimp({7, 7, 6, 6});
    }
};

TEST_F(BubbleTest, AStickyBubbleStaysUntilItsCentreIsTouched) {
    BuildBubbling(true);
    EXPECT_TRUE(Step().bubbleRose);
    EXPECT_FALSE(Step().bubbleRose);
    tunables.bubbleFrequency = 0;

    // This finger reaches (4, 3) but not the centre. The bubble stays and holds its surroundings
    // too: (4, 3) is not dragged along.
    EXPECT_FALSE(Step({{{1, 0, 0}, {1.1f, 0, 0}}}).bubblePopped);
    EXPECT_EQ(At(3, 3), Vector3(0, 0, -3));
    EXPECT_EQ(At(4, 3), Vector3(1, 0, 0.5f));
    EXPECT_THAT(At(2, 4), IsNear(Vector3(-0.88f, 0.88f, 0.3f), 1e-6f));

    EXPECT_TRUE(Step({restAtOrigin}).bubblePopped);
    EXPECT_FALSE(Step({restAtOrigin}).bubblePopped);
    EXPECT_FALSE(std::ranges::any_of(body.vecData, &VectorData::isBubble));
}

TEST_F(BubbleTest, RisesOnlyWhereItIsSeenAndNoFingerHolds) {
    BuildBubbling(false);
    EXPECT_FALSE(vantro::Step(body, tunables, {.isInView = [](const Vector3&) { return false; }}, random).bubbleRose);
    EXPECT_FALSE(Step({restAtOrigin}).bubbleRose);

    // Built anew, since the resting finger has left its mark on the sheet. The finger beside the
    // centre does not stop the bubble, and one that isn't sticky marks no vertex.
    BuildBubbling(false);
    EXPECT_TRUE(Step({{{1, 0, 0}, {1, 0, 0}}}).bubbleRose);
    EXPECT_FLOAT_EQ(At(3, 3).z, -2.5f * 0.98f);
    EXPECT_LT(At(4, 3).z, 0.1f);
    EXPECT_FALSE(VertexAt(3, 3).isBubble);
}

TEST_F(BubbleTest, TheFrequencySetsTheMeanWait) {
    BuildBubbling(false);
    tunables.bubbleFrequency = 0.9f;
    int count = 0;
    // The seed is fixed, so the count is the same in each run. A mean wait of 25 steps gives about
    // 200 bubbles; 160 to 240 pass.
    for (int i = 0; i < 5000; ++i) count += Step().bubbleRose;
    EXPECT_NEAR(count, 5000 / 25, 40);
}

}  // namespace
}  // namespace vantro
