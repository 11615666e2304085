// Bodies, which physics moves, and joints, which weld two of them together. A body takes its shape from the colliders
// of its own object; a collider on an object without a body stands where its transform puts it.
#pragma once

#include <limits>

#include "engine/physics/physics_part.h"

namespace vantro {

constexpr float gravity = -9.81f;  // Along y, in units a second squared.

template <class Body, class Vector>
class BodyOf : public PhysicsPart<Body> {
public:
    float mass = 1;
    float gravityScale = 1;
    Vector velocity;  // Units a second.

    float SaneMass() const { return mass > 1e-4f ? std::min(mass, 1e6f) : 1e-4f; }
    float SaneGravityScale() const { return IsSane(Vector3(gravityScale)) ? gravityScale : 0; }

protected:
    static void DescribeBody(Description<Body>& type) {
        type.template Base<Component>();
        type.Field("mass", &Body::mass);
        type.Field("gravityScale", &Body::gravityScale);
        type.Field("velocity", &Body::velocity);
    }
};

template <class Joint, class Body>
class JointOf : public PhysicsPart<Joint> {
public:
    Ref<Body> connectedBody;  // None: the world.
    // Under a greater force the joint's listeners are told and the joint is destroyed.
    float breakForce = std::numeric_limits<float>::infinity();

protected:
    static void DescribeJoint(Description<Joint>& type) {
        type.template Base<Component>();
        type.Field("connectedBody", &Joint::connectedBody);
        type.Field("breakForce", &Joint::breakForce);
    }

    void OnAttached() override { this->GetGameObject().template GetOrAddComponent<Body>(); }
};

class Rigidbody2D : public BodyOf<Rigidbody2D, Vector2> {
public:
    static void Describe(Description<Rigidbody2D>& type);

protected:
    void Awake() override;
};

class Rigidbody : public BodyOf<Rigidbody, Vector3> {
public:
    static void Describe(Description<Rigidbody>& type);

protected:
    void Awake() override;
};

class FixedJoint2D : public JointOf<FixedJoint2D, Rigidbody2D> {
public:
    static void Describe(Description<FixedJoint2D>& type);
};

class FixedJoint : public JointOf<FixedJoint, Rigidbody> {
public:
    static void Describe(Description<FixedJoint>& type);
};

// On the joint's object.
template <class Joint>
class JointListenerFor {
public:
    virtual ~JointListenerFor() = default;
    virtual void OnJointBreak(Joint& joint, float force) = 0;
};

template <class Joint>
void BreakIfOverloaded(Joint* joint, float force) {
    if (!joint || !(force > joint->breakForce)) return;
    using Listener = JointListenerFor<Joint>;
    joint->GetGameObject().template Notify<Listener>([&](Listener& listener) { listener.OnJointBreak(*joint, force); });
    DestroyImmediate(joint);
}

}  // namespace vantro
