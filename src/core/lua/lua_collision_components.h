// Script components that also forward the contacts of their object's colliders, and the breaking of its joints.
#pragma once

#include "core/lua/lua_component.h"
#include "engine/physics/bodies.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"

namespace vantro {

class LuaCollision2DComponent : public LuaComponent,
                                public ContactListenerFor<Collider2D>,
                                public JointListenerFor<FixedJoint2D> {
public:
    static void Describe(Description<LuaCollision2DComponent>& type);

private:
    void OnCollision(ContactPhase phase, const Collision2D& collision) override;
    void OnTrigger(ContactPhase phase, Collider2D& other) override;
    void OnJointBreak(FixedJoint2D& joint, float force) override;
};

class LuaCollision3DComponent : public LuaComponent,
                                public ContactListenerFor<Collider>,
                                public JointListenerFor<FixedJoint> {
public:
    static void Describe(Description<LuaCollision3DComponent>& type);

private:
    void OnCollision(ContactPhase phase, const Collision& collision) override;
    void OnTrigger(ContactPhase phase, Collider& other) override;
    void OnJointBreak(FixedJoint& joint, float force) override;
};

}  // namespace vantro
