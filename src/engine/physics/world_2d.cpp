/*
 * Runs the 2D simulation on Box2D, as the library that `World` is filled in with. An object's
 * colliders and body become a `Plan`, the plan a `Solid`, and a joint between solids a `Weld`. In
 * each step poses and velocities are pushed in, Box2D advances, touching pairs go to the contact
 * tracker, and results are pulled back for objects with an active body. Solids and welds point
 * into `world_`, so they have to be destroyed before it.
 */
#include <box2d/box2d.h>

#include "engine/physics/collider_2d.h"
#include "engine/physics/world.h"

namespace vantro {
namespace {

class Box2dLibrary {
public:
    using ColliderType = Collider2D;
    using BodyType = Rigidbody2D;
    using JointType = FixedJoint2D;

    // A plan that compares unequal makes `World` build the solid anew. Pose, velocity and gravity
    // scale are therefore left out: `Push` carries them in at each step.
    struct Plan {
        struct Fixture {
            Ref<Collider2D> collider;
            Convex piece;
            bool isTrigger = false;

            bool operator==(const Fixture&) const = default;
        };

        std::vector<Fixture> fixtures;
        float mass = 0;  // 0 without a body.

        bool operator==(const Plan&) const = default;
    };

    static Plan PlanFor(const std::vector<Collider2D*>& colliders, const Rigidbody2D* body) {
        Plan plan{{}, body ? body->SaneMass() : 0};
        for (Collider2D* collider : colliders) {
            // Only the scale is worked into the pieces. Position and turn belong to the Box2D body
            // and would otherwise count twice.
            for (Convex& piece : collider->Pieces(Trs({}, {}, collider->GetTransform().LossyScale()))) {
                plan.fixtures.push_back({collider, std::move(piece), collider->isTrigger});
            }
        }
        return plan;
    }

    class Solid {
    public:
        // A mass of 0 makes a static body, which the simulation does not move.
        Solid(Box2dLibrary& library, const Plan& plan) : body(library.NewBody(plan.mass > 0)) {
            for (const Plan::Fixture& fixture : plan.fixtures) {
                // Box2D clones the shape in `CreateFixture`, so this one may go at the end of the
                // round.
                const std::unique_ptr<b2Shape> shape = fixture.piece.ToShape();
                b2FixtureDef definition;
                definition.shape = shape.get();
                definition.isSensor = fixture.isTrigger;
                // Contacts name only fixtures; `ColliderOf` reads the collider back from here.
                definition.userData.pointer = reinterpret_cast<uintptr_t>(fixture.collider.Get());
                if (shape) body->CreateFixture(&definition);
            }
            // It turns like a unit square: the toy needs contacts, not true tumbling.
            const b2MassData mass{plan.mass, {0, 0}, plan.mass / 6};
            // The fixtures have no density to derive a mass from, so it is set by hand. A unit
            // square has the inertia m * (1 + 1) / 12: a mass of 3 gives 0.5. Box2D ignores the
            // call for a static body.
            body->SetMassData(&mass);
        }
        ~Solid() { body->GetWorld()->DestroyBody(body); }

        void Push(const Transform& transform, const Rigidbody2D* source) {
            const Vector3 position = transform.Position();
            body->SetTransform({position.x, position.y}, glm::radians(transform.EulerAngles().z));
            if (!source) return;
            const Vector2 velocity = IsSane({source->velocity, 0}) ? source->velocity : Vector2();
            body->SetLinearVelocity({velocity.x, velocity.y});
            body->SetGravityScale(source->SaneGravityScale());
        }

        void Pull(Transform& transform, Rigidbody2D& target) const {
            // Box2D knows no depth, so z stays as the transform has it.
            transform.SetPosition({body->GetPosition().x, body->GetPosition().y, transform.Position().z});
            transform.SetEulerAngles({0, 0, glm::degrees(body->GetAngle())});
            target.velocity = {body->GetLinearVelocity().x, body->GetLinearVelocity().y};
        }

        b2Body* const body;
    };

    class Weld {
    public:
        Weld(Box2dLibrary& library, Solid& own, Solid* other) : world_(library.world_) {
            b2WeldJointDef definition;
            // The weld keeps the bodies as they lie at this moment, so both must have their poses
            // already. `SolidOf` sees to that by pushing as soon as it has built a solid.
            definition.Initialize(other ? other->body : library.ground_, own.body, own.body->GetPosition());
            joint_ = world_.CreateJoint(&definition);
        }
        // `DestroyBody` also destroys the joints on a body, so a weld that outlived its solid
        // would destroy its joint a second time.
        ~Weld() { world_.DestroyJoint(joint_); }

        // Box2D remembers the impulse of the last step; times the steps per second it is a force.
        // With steps of 0.02 s an impulse of 1 is a force of 50.
        float Force() const { return joint_->GetReactionForce(1 / Clock::fixedDeltaTime).Length(); }

    private:
        b2World& world_;
        b2Joint* joint_;
    };

    void Step(float seconds, ContactTracker<Collider2D>& contacts) {
        constexpr int velocityIterations = 8;
        constexpr int positionIterations = 3;
        world_.Step(seconds, velocityIterations, positionIterations);
        for (b2Contact* contact = world_.GetContactList(); contact; contact = contact->GetNext()) {
            // The list also holds pairs of which only the bounding boxes overlap.
            if (!contact->IsTouching()) continue;
            // A sensor's contact has no points, and `GetWorldManifold` then writes nothing. Zeroed
            // beforehand, the point reported is (0, 0).
            b2WorldManifold manifold{};
            contact->GetWorldManifold(&manifold);
            contacts.Add(ColliderOf(*contact->GetFixtureA()), ColliderOf(*contact->GetFixtureB()),
                         {manifold.points[0].x, manifold.points[0].y, 0});
        }
    }

private:
    static Collider2D& ColliderOf(b2Fixture& fixture) {
        return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
    }

    b2Body* NewBody(bool moves) {
        b2BodyDef definition;
        definition.type = moves ? b2_dynamicBody : b2_staticBody;
        definition.allowSleep = false;
        return world_.CreateBody(&definition);
    }

    b2World world_{{0, gravity}};
    // The fixed end for a joint without a connected body. It must be declared after `world_`,
    // which creates it.
    b2Body* ground_ = NewBody(false);
};

}  // namespace

void StartWorld2D() {
    Service<World<Box2dLibrary>>();
}

}  // namespace vantro
