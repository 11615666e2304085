/*
 * Builds small animators from scene text, steps them by fixed times and checks the pose, the calls
 * to listeners and the errors. Each state is a piece of JSON that Build wraps into an object named
 * Face with a child named Mouth, so curves can address either of them.
 */
#include "engine/scene/tween/animator.h"

#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_file.h"
#include "support/engine_test.h"

namespace vantro {
namespace {

// Notes the position at the moment of the call, which shows that the new pose is in place before
// listeners hear of it.
struct Follower : Component, AnimatorListener {
    std::vector<std::string> calls;

    void OnAnimatorMove() override { calls.push_back(fmt::format("move {}", GetTransform().LocalPosition().x)); }
    void OnAnimatorIK(int layer) override { calls.push_back(fmt::format("ik {}", layer)); }
};

class AnimatorTest : public EngineTest {
protected:
    static Animator& Build(const std::string& states) {
        // Lookup is by name, so an earlier Face has to go first. Any animator returned by a
        // previous call is dead after this.
        DestroyImmediate(Service<Scene>().Find("Face"));
        AddSceneObjects(R"({"objects": [{"name": "Face", "children": [{"name": "Mouth"}],
                                         "components": [{"type": "Animator", "states": [)" +
                        states + "]}]}]}");
        return Service<Scene>().Require("Face").RequireComponent<Animator>();
    }
};

TEST_F(AnimatorTest, ATriggerPlaysItsStateOnACopyAndThenTheNext) {
    Animator& original = Build(R"({"name": "Shut"}, {"name": "Gape", "trigger": "Open", "next": "Shut", "curves": [
        {"path": "Mouth", "property": "localScale", "ease": "Linear", "keys": [[0, 1, 1, 1], [0.5, 1, 3, 1], [1, 1, 1, 1]]}]})");
    Animator& copy = Instantiate(original.GetGameObject()).RequireComponent<Animator>();
    copy.SetTrigger("Open");
    // An unknown trigger is logged and leaves the one already set in force.
    copy.SetTrigger("Yawn");
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("\"Yawn\"")));

    // Quarter seconds along keys of 1, 3 and 1 at 0, 0.5 and 1: halfway up, top, halfway down,
    // end. The last step is spent in Shut, which has no curves and leaves the height alone.
    for (const float height : {2, 3, 2, 1, 1}) {
        Step(1, 0.25);
        EXPECT_EQ(copy.GetTransform().GetChild(0).LocalScale(), Vector3(1, height, 1));
        EXPECT_EQ(original.GetTransform().GetChild(0).LocalScale(), Vector3(1));
    }
    EXPECT_EQ(copy.CurrentState(), "Shut");
}

TEST_F(AnimatorTest, ListenersHearOfEachPoseWhileItIsEnabled) {
    Animator& animator = Build(R"({"name": "Walk", "next": "Walk", "curves": [
        {"property": "localPosition", "ease": "Linear", "keys": [[0, 0, 0, 0], [0.5, 4, 0, 0]]}]})");
    const Follower& follower = animator.GetGameObject().AddComponent<Follower>();
    // The state lasts half a second and follows itself: x is 2, then 4, and the third quarter is 2
    // again in the next round. Only that third frame has the IK pass.
    Step(2, 0.25);
    animator.ikPass = true;
    Step(1, 0.25);
    animator.SetEnabled(false);
    Step();
    EXPECT_THAT(follower.calls, ElementsAre("move 2", "move 4", "move 2", "ik 0"));
}

TEST_F(AnimatorTest, AFaultyStateIsReportedOnce) {
    // An unknown property, a path without an object and an empty key. Three frames pass each time,
    // so an error repeated per frame would be counted.
    for (const std::string curve : {R"("property": "glow", "keys": [[0, 1]])",
                                    R"("path": "Ear", "property": "localScale", "keys": [[0, 1, 1, 1]])",
                                    R"("property": "localScale", "keys": [[0, 1, 1, 1], []])"}) {
        Build(R"({"curves": [{)" + curve + "}]}");
        Step(3);
        EXPECT_EQ(TakeUncaught().size(), 1) << curve;
    }
    Build(R"({"next": "Nowhere"})");
    Step(3);
    EXPECT_THAT(TakeUncaught(), ElementsAre(HasSubstr("Nowhere")));
}

}  // namespace
}  // namespace vantro
