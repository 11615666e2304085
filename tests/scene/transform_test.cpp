/*
 * Checks rotation conventions and how a child's pose relates to its parent's. Angles are in
 * degrees, and comparisons allow a small tolerance because the values pass through floating-point
 * rotations.
 */
#include "support/engine_test.h"

namespace vantro {
namespace {

using TransformTest = EngineTest;

TEST_F(TransformTest, EulerAnglesTurnZThenXThenYAndReadBackPositive) {
    // The turn about z takes (1, 0, 0) to (0, 1, 0), and the turn about x takes that to (0, 0, 1).
    // The opposite order would give (0, 1, 0).
    EXPECT_THAT(FromEuler({90, 0, 90}) * Vector3(1, 0, 0), IsNear(Vector3(0, 0, 1), 1e-5f));
    EXPECT_THAT(FromEuler({0, 90, 0}) * Vector3(0, 0, 1), IsNear(Vector3(1, 0, 0), 1e-5f));
    // Angles read back between 0 and 360, so -8 returns as 352.
    EXPECT_THAT(ToEuler(FromEuler({10, -8, 200})), IsNear(Vector3(10, 352, 200), 1e-3f));
    // With x at 90 the y and z turns share one axis and precision drops, hence the wider
    // tolerance.
    EXPECT_THAT(ToEuler(FromEuler({90, 30, 0})), IsNear(Vector3(90, 30, 0), 0.1f));
}

TEST_F(TransformTest, AChildFollowsItsParentAndKeepsItsPoseWhenMoved) {
    Transform& parent = GameObject::New("Parent").GetTransform();
    Transform& child = GameObject::New("Child", &parent).GetTransform();
    child.SetLocalPosition({1, 0, 0});
    EXPECT_THAT(child.Position(), IsNear(Vector3(1, 0, 0), 1e-5f));

    parent.SetLocalPosition({0, 0, 5});
    parent.SetLocalEulerAngles({0, 0, 90});
    parent.SetLocalScale(Vector3(2));
    // The child's (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 2, 0) and moved to (0, 2, 5).
    EXPECT_THAT(child.Position(), IsNear(Vector3(0, 2, 5), 1e-5f));
    EXPECT_THAT(child.InverseTransformPoint(child.TransformPoint({3, 2, 1})), IsNear(Vector3(3, 2, 1), 1e-5f));
    EXPECT_THAT(ErrorOf([&] { parent.SetParent(&child); }), HasSubstr("child of itself"));

    // Leaving the parent keeps the pose in the world, so the former world position and scale
    // become the local ones.
    child.SetParent(nullptr);
    EXPECT_THAT(child.LocalPosition(), IsNear(Vector3(0, 2, 5), 1e-5f));
    EXPECT_THAT(child.LocalScale(), IsNear(Vector3(2), 1e-5f));
    EXPECT_EQ(parent.ChildCount(), 0);
}

}  // namespace
}  // namespace vantro
