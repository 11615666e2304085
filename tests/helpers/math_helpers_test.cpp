/*
 * Checks the small numeric helpers against values worked out by hand. Most cases sit at a
 * boundary: zero or negative input, touching edges, swapped corners, empty lists. Some helpers
 * take time and frame rate from shared engine state, so the smoothing test sets that state step by
 * step.
 */
#include "core/util/easing.h"
#include "core/util/hue.h"
#include "core/util/math_util.h"
#include "core/util/rectangles.h"
#include "core/util/vectors.h"
#include "support/engine_test.h"

namespace vantro {
namespace {

using MathHelpersTest = EngineTest;

TEST_F(MathHelpersTest, CurvesAndAngles) {
    // The sigmoid is stretched to hit 0 and 1 exactly: at 0.25 the raw 0.07586 becomes (0.07586 -
    // 0.00669) / 0.98661 = 0.0701. Angles run clockwise from up and stay below 360, even for a
    // tiny negative x. SafeAtan2 gives 0 for input that is small beside its third argument.
    const std::pair<float, float> cases[] = {
        {EaseSigmoid(0, 9, 0.3f), 0},
        {EaseSigmoid(1, -4, 0.3f), 1},
        {EaseSigmoid(0.25f, 10, 0.5f), 0.0701037f},
        {EasePower(0.25f, 2), 0.1f},
        {Angle(0, 1), 0},
        {Angle(1, 0), 90},
        {Angle(0, -1), 180},
        {Angle(-0.0f, -1), 180},
        {Angle(-1, 0), 270},
        {Angle(-1e-9f, 1), 0},
        {SafeAtan2(0.01f, 0.01f, 1), 0},
        {SafeAtan2(1, 0, 1), pi / 2},
    };
    for (const auto& pair : cases) EXPECT_NEAR(pair.first, pair.second, 1e-4) << "case " << &pair - cases;
    // Both values must reach the third argument in size, and exactly reaching it is enough. Zero
    // has no sign, even with a limit of 0.
    EXPECT_TRUE(IsDiffSign(1, -0.5f, 0.5f));
    EXPECT_FALSE(IsDiffSign(1, -0.4f, 0.5f));
    EXPECT_FALSE(IsDiffSign(0, -1, 0));
}

TEST_F(MathHelpersTest, SmoothingCoversTheSameGroundAtAnyFrameRate) {
    // A factor of 1 arrives at once even when no time has passed.
    EXPECT_EQ(LerpTimeFactor(1, 60, 0), 1);
    EXPECT_NEAR(LerpTimeFactor(0.8f, 60, 1.0f / 60), 0.8, 1e-6);
    Step(1, 1.0 / 30);
    // A frame of 1/30 second counts as two at 60 a second, so 0.2 of the way is left twice over: 1
    // - 0.2 * 0.2 = 0.96.
    EXPECT_NEAR(LerpTimeFactor(0.8f), 0.96, 1e-6);
    ReferenceFps() = 30;
    EXPECT_NEAR(LerpTimeFactor(0.8f), 0.8, 1e-6);
}

TEST_F(MathHelpersTest, RadialClampPullsOnlyWhatIsOutside) {
    // The offset 6, 8, 0 is 10 long, so it is halved to 3, 4, 0 and added to the centre again.
    EXPECT_THAT(V3RadialClamp({7, 9, 1}, {1, 1, 1}, 5), IsNear(Vector3(4, 5, 1), 1e-5));
    EXPECT_EQ(V3RadialClamp({2, 2, 1}, {1, 1, 1}, 5), Vector3(2, 2, 1));
}

TEST_F(MathHelpersTest, Rectangles) {
    EXPECT_EQ(ScaleRect({0, 0, 2, 4}, 2), (Rect{-1, -2, 4, 8}));
    // Scaling keeps the centre at 1, 2 even when the axes have different factors.
    EXPECT_EQ(ScaleRect({0, 0, 2, 4}, 2, 0.5f), (Rect{-1, 1, 4, 2}));
    EXPECT_EQ(MinMaxRect(3, 1, 1, 5), (Rect{1, 1, 2, 4}));
    EXPECT_EQ(Union({0, 0, 1, 1}, {3, -2, 1, 1}), (Rect{0, -2, 4, 3}));

    Transform& mirrored = GameObject::New("Mirrored").GetTransform();
    mirrored.SetLocalScale({-2, 1, 1});
    // The empty x is left alone and y becomes 10. The scale of -2 maps x 1..2 to -2..-4, and the
    // result is turned round to have a positive width.
    SetLocalPosVals(mirrored, {}, 10);
    EXPECT_EQ(TransformRect(mirrored, {1, 1, 1, 1}), (Rect{-4, 11, 2, 1}));

    // These are not const because Intersect rewrites a rectangle with negative size in place.
    // Rectangles that merely touch do not intersect.
    Rect unit{0, 0, 1, 1};
    Rect beside{1, 0, 1, 1};
    Rect backwards{2, 2, -1.5f, -1.5f};
    EXPECT_FALSE(MathUtil::Intersect(unit, beside));
    EXPECT_TRUE(MathUtil::Intersect(unit, backwards));
    EXPECT_EQ(backwards, (Rect{0.5f, 0.5f, 1.5f, 1.5f}));
}

TEST_F(MathHelpersTest, Hues) {
    const Color redAndGreen[] = {{1, 0, 0, 0}, {0, 1, 0, 1}};
    // The mean of hues 0 and 1/3. Red counts in full although its alpha is 0.
    EXPECT_FLOAT_EQ(GetAverageHue(redAndGreen), 1.0f / 6);
    EXPECT_EQ(GetAverageHue({}), 0);
    EXPECT_EQ(ConvertSlimeTextureHSVToColor(0.3f, -1, -1), Color::black);
    // The value argument starts at -1 for black, so 0 means half brightness.
    EXPECT_EQ(ConvertSlimeTextureHSVToColor(0.5f, 1, 0), (Color{0, 0.5f, 0.5f, 1}));
}

TEST_F(MathHelpersTest, EveryOrderIsAsLikelyAsAnother) {
    std::map<std::vector<int>, int> seen;
    for (int i = 0; i < 6000; ++i) ++seen[MathUtil::RandomSort<int>({1, 2, 3})];
    EXPECT_EQ(seen.size(), 6);
    // Six orders share 6000 draws. A shuffle that swaps each place with any place would give about
    // 889 or 1111 for an order, which the margin of 90 catches.
    for (const auto& [order, times] : seen) EXPECT_NEAR(times, 1000, 90);
    EXPECT_THAT(MathUtil::RandomSort<int>({}), IsEmpty());
}

}  // namespace
}  // namespace vantro
