/*
 * Checks the easing curves by themselves, then tweens on one box, mostly by its x after each
 * quarter of a second. MoveToTen is linear, so the expected positions can be worked out by hand,
 * and it counts completions to tell a tween that ended from one that was killed.
 */
#include "engine/base/clock.h"
#include "engine/scene/tween/transform_tweens.h"
#include "support/engine_test.h"

namespace vantro {
namespace {

class TweenTest : public EngineTest {
protected:
    Tween MoveToTen(float seconds) {
        return TweenLocalMove(*box, {10, 0, 0}, seconds).SetEase(Ease::Linear).OnComplete([this] { ++completions; });
    }

    // Its x after each of that many quarters of a second.
    std::vector<float> Track(int quarters) {
        std::vector<float> track;
        for (int i = 0; i < quarters; ++i) {
            Step(1, 0.25);
            track.push_back(box->LocalPosition().x);
        }
        return track;
    }

    Ref<Transform> box = &GameObject::New("Box").GetTransform();
    int completions = 0;
};

TEST(EaseTest, EveryCurveIsUnbrokenAndHasItsShape) {
    for (const auto& [name, number] : TypeOf<Ease>().enumerators) {
        const auto ease = static_cast<Ease>(number);
        // Neighbouring samples may differ by 0.02 at most, which catches a jump between the pieces
        // of a curve. The range runs slightly past both ends to cover times outside 0 to 1.
        for (float t = -0.01f; t < 1.01f; t += 0.001f)
            ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001f), 0.02f) << name;
    }
    // Worked from the formulas: InOutCubic at 0.75 is 1 - 4 * 0.25^3 = 0.9375, OutSine at a third
    // is sin(30 degrees) = 0.5, OutBack is near its overshoot and OutBounce at the low point of a
    // bounce.
    const std::tuple<Ease, float, float> points[] = {
        {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f}, {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::OutSine, 1.0f / 3, 0.5f}, {Ease::OutBack, 0.58f, 1.1f}, {Ease::OutBounce, 6.0f / 11, 0.75f},
    };
    for (const auto& [ease, t, share] : points) EXPECT_NEAR(Eased(ease, t), share, 1e-3f) << EnumName(ease);
}

TEST_F(TweenTest, StartsFromWhatItFindsAfterItsDelayAndCompletesOnce) {
    const Tween tween = MoveToTen(1).SetDelay(0.5f);
    EXPECT_THAT(Track(1), ElementsAre(0));
    // The box is moved during the delay, and the start is read after it: from 2 to 10 in four
    // quarters makes 2 a step.
    box->SetLocalPosition({2, 0, 0});
    EXPECT_THAT(Track(7), ElementsAre(2, 4, 6, 8, 10, 10, 10));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenTest, LoopsRestartOrSwingBack) {
    MoveToTen(0.5f).SetLoops(2, LoopType::Yoyo);
    EXPECT_THAT(Track(5), ElementsAre(5, 10, 5, 0, 0));
    MoveToTen(0.5f).SetLoops(Tween::forever);
    // At the end of a round a restarting loop already shows the start of the next, so 10 is not
    // seen, and it adds no completion.
    EXPECT_THAT(Track(5), ElementsAre(5, 0, 5, 0, 5));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, OnlyAnUnscaledOneRunsWhileTimeStandsStill) {
    Service<Clock>().timeScale = 0;
    MoveToTen(0.5f).SetUnscaled();
    TweenScale(*box, Vector3(3), 0.5f);
    EXPECT_THAT(Track(2), ElementsAre(5, 10));
    EXPECT_EQ(box->LocalScale(), Vector3(1));
}

TEST_F(TweenTest, RotatesTheShorterWay) {
    box->SetLocalEulerAngles({0, 0, 350});
    TweenLocalRotate(*box, {0, 0, 30}, 0.5f).SetEase(Ease::Linear);
    Step(1, 0.25);
    // From 350 to 30 is 40 degrees forward, with 370, that is 10, in the middle. Plain
    // interpolation would give 190.
    EXPECT_NEAR(box->LocalEulerAngles().z, 10, 1e-3f);
}

TEST_F(TweenTest, KillingOrDestroyingItsTargetEndsItWithoutCompletion) {
    Transform& other = GameObject::New("Other").GetTransform();
    TweenMove(other, {0, 4, 0}, 1);
    MoveToTen(1);
    Track(1);
    KillTweens(*box);
    EXPECT_THAT(Track(3), ElementsAre(2.5f, 2.5f, 2.5f));
    // The other object's tween has had its four quarters, so killing by target left it alone.
    EXPECT_EQ(other.Position().y, 4);

    MoveToTen(1);
    Track(1);
    Destroy(&box->GetGameObject());
    StepSeconds(1);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, ACompletionMayStartKillAndFail) {
    // A duration of NAN ends at once, like zero. This tween was made first, so it kills the move
    // started below before that completes: 20 completions, not 21. The new moves wait for the next
    // frame, hence x 0 and then 10, and the error is reported without stopping them.
    TweenScale(*box, Vector3(2), NAN).OnComplete([this] {
        KillTweens(*box);
        for (int i = 0; i < 20; ++i) MoveToTen(0);
        throw Error("late");
    });
    MoveToTen(0);
    EXPECT_THAT(Track(2), ElementsAre(0, 10));
    EXPECT_EQ(completions, 20);
    EXPECT_EQ(box->LocalScale(), Vector3(2));
    EXPECT_THAT(TakeUncaught(), ElementsAre(HasSubstr("late")));
}

}  // namespace
}  // namespace vantro
