/*
 * Runs the 3D simulation on Bullet, as the library that `World` is filled in with. An object is
 * simulated as a single shape, planned by `PlanFor` and built by `Solid`; a `Weld` ties two
 * solids, or one solid and the ground. Bullet's world keeps plain pointers and owns neither bodies
 * nor constraints, so each solid and weld adds itself when made and removes itself when destroyed.
 * After a step the contacts are read from the dispatcher's manifolds.
 */
#include "engine/physics/bullet_types.h"
#include "engine/physics/world.h"

namespace vantro {
namespace {

class BulletLibrary {
public:
    using ColliderType = Collider;
    using BodyType = Rigidbody;
    using JointType = FixedJoint;

    struct Plan {
        float mass = 0;  // 0 without a body.
        Ref<Collider> collider;
        Volume volume{Vector3(0.5f)};
        bool isTrigger = true;  // Without a collider a body passes through everything.

        bool operator==(const Plan&) const = default;
    };

    static Plan PlanFor(const std::vector<Collider*>& colliders, const Rigidbody* body) {
        const float mass = body ? body->SaneMass() : 0;
        for (Collider* collider : colliders) {
            // The first collider with a volume stands for the whole object; the rest do not reach
            // the simulation.
            if (const auto volume = collider->WorldVolume()) return {mass, collider, *volume, collider->isTrigger};
        }
        // Bullet still needs a shape, so the default volume is used. The empty `collider` keeps
        // this body's contacts from being reported.
        return {mass};
    }

    class Solid {
    public:
        Solid(BulletLibrary& library, const Plan& plan) : world_(library.world_), shape_(ShapeOf(plan.volume)) {
            btVector3 inertia(0, 0, 0);
            shape_->calculateLocalInertia(plan.mass, inertia);
            // Bullet treats a mass of 0 as static. With no motion state, `Push` and `Pull` work on
            // the body's own pose.
            body = std::make_unique<btRigidBody>(plan.mass, nullptr, shape_.get(), inertia);
            body->setUserPointer(plan.collider.Get());
            // Bullet would put a resting body to sleep and stop moving it, whatever velocity is
            // pushed in later.
            body->setActivationState(DISABLE_DEACTIVATION);
            if (plan.isTrigger)
                body->setCollisionFlags(body->getCollisionFlags() | btRigidBody::CF_NO_CONTACT_RESPONSE);
            // Adding a moving body gives it the world's gravity, so its own can only be set
            // afterwards, as `Push` does.
            world_.addRigidBody(body.get());
        }
        ~Solid() { world_.removeRigidBody(body.get()); }

        void Push(const Transform& transform, const Rigidbody* source) {
            body->setCenterOfMassTransform(PoseOf(transform));
            if (!source) return;
            // The spin is not carried by the components: it lives on in the Bullet body from step
            // to step, and is lost when the solid is built anew.
            body->setLinearVelocity(ToBullet(IsSane(source->velocity) ? source->velocity : Vector3()));
            // This is an acceleration; Bullet multiplies it by the mass itself.
            body->setGravity({0, gravity * source->SaneGravityScale(), 0});
        }

        void Pull(Transform& transform, Rigidbody& target) const {
            const btQuaternion rotation = body->getOrientation();
            transform.SetPosition(FromBullet(body->getCenterOfMassPosition()));
            // The engine's quaternion takes w first, while Bullet stores it last.
            transform.SetRotation({rotation.w(), rotation.x(), rotation.y(), rotation.z()});
            target.velocity = FromBullet(body->getLinearVelocity());
        }

        std::unique_ptr<btRigidBody> body;

    private:
        btDynamicsWorld& world_;
        std::unique_ptr<btCollisionShape> shape_;
    };

    class Weld {
    public:
        Weld(BulletLibrary& library, Solid& own, Solid* other)
            : Weld(library.world_, *own.body, other ? *other->body : library.ground_) {}
        ~Weld() { world_.removeConstraint(&constraint_); }

        float Force() const { return feedback_.m_appliedForceBodyA.length(); }

    private:
        // The joint's frame is the centre of `a`, and for `b` the pose of `a` as seen from `b`, so
        // the present placing is what is kept. With `a` at x = 5 and `b` at x = 3, both unturned,
        // the frame in `b` lies at x = 2.
        Weld(btDynamicsWorld& world, btRigidBody& a, btRigidBody& b)
            : world_(world),
              constraint_(a, b, btTransform::getIdentity(), b.getWorldTransform().inverseTimes(a.getWorldTransform())) {
            // Bullet fills this in only when it solves the constraint; until then `Force` reads
            // zero.
            feedback_.m_appliedForceBodyA.setZero();
            constraint_.setJointFeedback(&feedback_);
            // With `true` the two welded bodies no longer collide with each other.
            world_.addConstraint(&constraint_, true);
        }

        btDynamicsWorld& world_;
        btJointFeedback feedback_;
        btFixedConstraint constraint_;
    };

    void Step(float seconds, ContactTracker<Collider>& contacts) {
        // With 0 substeps Bullet advances once by exactly `seconds`, instead of saving up time for
        // fixed steps of its own.
        world_.stepSimulation(seconds, 0);
        for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
            const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
            auto* a = static_cast<Collider*>(manifold.getBody0()->getUserPointer());
            auto* b = static_cast<Collider*>(manifold.getBody1()->getUserPointer());
            // A manifold can outlast the touch, and is then empty. A body without a collider has a
            // null user pointer.
            if (!a || !b || manifold.getNumContacts() == 0) continue;
            contacts.Add(*a, *b, FromBullet(manifold.getContactPoint(0).getPositionWorldOnA()));
        }
    }

private:
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    // It is never added to `world_`, and only serves as the fixed end of a weld.
    btRigidBody ground_{0, nullptr, nullptr};
    // It keeps pointers to the members above, which must be declared first so that they outlive
    // it.
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
};

}  // namespace

void StartWorld3D() {
    Service<World<BulletLibrary>>();
}

}  // namespace vantro
