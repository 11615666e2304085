/*
 * Describes the bodies and joints for reflection, with the shared fields coming from their base
 * templates, and has each kind of body start the world of its own dimension when it wakes.
 */
#include "engine/physics/bodies.h"

#include "engine/physics/world.h"

namespace vantro {

void Rigidbody2D::Describe(Description<Rigidbody2D>& type) {
    DescribeBody(type.Name("VantroEngine.Rigidbody2D"));
}

void Rigidbody2D::Awake() {
    StartWorld2D();
}

void Rigidbody::Describe(Description<Rigidbody>& type) {
    DescribeBody(type.Name("VantroEngine.Rigidbody"));
}

void Rigidbody::Awake() {
    StartWorld3D();
}

void FixedJoint2D::Describe(Description<FixedJoint2D>& type) {
    DescribeJoint(type.Name("VantroEngine.FixedJoint2D"));
}

void FixedJoint::Describe(Description<FixedJoint>& type) {
    DescribeJoint(type.Name("VantroEngine.FixedJoint"));
}

}  // namespace vantro
