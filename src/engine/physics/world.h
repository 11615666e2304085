// What the two simulations have in common. Neither runs before the first body of its kind wakes; queries need neither.
//
// The components are the truth. Before each step a world compares them with what it built, and builds anew whatever
// differs, so a component's fields are plain data that may be set at any time.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/base/clock.h"
#include "engine/physics/bodies.h"
#include "engine/physics/contacts.h"
#include "engine/scene/frame.h"

namespace vantro {

void StartWorld2D();
void StartWorld3D();

// `Library` wraps Box2D or Bullet. It names the components (`ColliderType`, `BodyType`, `JointType`) and has:
//   Plan       an object's colliders and body as comparable data, made by `PlanFor`
//   Solid      what it builds from a plan; `Push` and `Pull` carry pose and velocity in and out
//   Weld       what it builds from a joint and two solids; `Force` is its load
template <class Library>
class World {
public:
    World() {
        Service<Frame>().On(Phase::Physics, [this] { Step(); });
    }

private:
    using ColliderType = typename Library::ColliderType;
    using BodyType = typename Library::BodyType;
    using JointType = typename Library::JointType;

    struct Entry {
        Ref<GameObject> object;
        typename Library::Plan plan;
        std::unique_ptr<typename Library::Solid> solid;
    };
    struct Link {
        Ref<JointType> joint;
        Ref<BodyType> connectedBody;
        std::unique_ptr<typename Library::Weld> weld;
    };

    void Step() {
        DropOutdated();
        BuildMissing();
        for (Entry& entry : entries_) entry.solid->Push(entry.object->GetTransform(), BodyOn(*entry.object));
        library_.Step(Clock::fixedDeltaTime, contacts_);
        for (Entry& entry : entries_) {
            if (BodyType* body = BodyOn(*entry.object)) entry.solid->Pull(entry.object->GetTransform(), *body);
        }
        for (Link& link : links_) BreakIfOverloaded(link.joint.Get(), link.weld->Force());
        contacts_.Deliver();
    }

    static BodyType* BodyOn(const GameObject& object) {
        auto* body = object.GetComponent<BodyType>();
        return body && body->IsActiveAndEnabled() ? body : nullptr;
    }

    static bool TakesPart(const GameObject* object) {
        if (!object || !object->IsActiveInHierarchy()) return false;
        const Transform& transform = object->GetTransform();
        return IsSane(transform.Position()) && IsSane(transform.Forward()) && IsSane(transform.LossyScale());
    }

    static typename Library::Plan PlanOf(const GameObject& object) {
        std::vector<ColliderType*> colliders = object.GetComponents<ColliderType>();
        std::erase_if(colliders, [](const ColliderType* collider) { return !collider->IsActiveAndEnabled(); });
        return Library::PlanFor(colliders, BodyOn(object));
    }

    void DropOutdated() {
        const auto outdated = [](const Entry& entry) {
            return !TakesPart(entry.object) || entry.plan != PlanOf(*entry.object);
        };
        // Welds go before the solids that they hold.
        if (std::ranges::any_of(entries_, outdated)) links_.clear();
        std::erase_if(links_, [](const Link& link) {
            return !link.joint || !link.joint->IsActiveAndEnabled() || link.joint->connectedBody != link.connectedBody;
        });
        std::erase_if(entries_, outdated);
    }

    void BuildMissing() {
        for (ColliderType* collider : ColliderType::AllEnabled()) SolidOf(collider->GetGameObject());
        for (BodyType* body : BodyType::AllEnabled()) SolidOf(body->GetGameObject());
        for (JointType* joint : JointType::AllEnabled()) {
            if (std::ranges::any_of(links_, [&](const Link& link) { return link.joint == joint; })) continue;
            auto* own = BodyOn(joint->GetGameObject()) ? SolidOf(joint->GetGameObject()) : nullptr;
            auto* other = joint->connectedBody ? SolidOf(joint->connectedBody->GetGameObject()) : nullptr;
            // A body that is there but takes no part must not stand for the world.
            if (!own || own == other || (joint->connectedBody && !other)) continue;
            links_.push_back(
                {joint, joint->connectedBody, std::make_unique<typename Library::Weld>(library_, *own, other)});
        }
    }

    typename Library::Solid* SolidOf(GameObject& object) {
        const auto found = std::ranges::find_if(entries_, [&](const Entry& entry) { return entry.object == &object; });
        if (found != entries_.end()) return found->solid.get();
        if (!TakesPart(&object)) return nullptr;
        Entry& entry = entries_.emplace_back(Entry{&object, PlanOf(object)});
        entry.solid = std::make_unique<typename Library::Solid>(library_, entry.plan);
        entry.solid->Push(object.GetTransform(), BodyOn(object));
        return entry.solid.get();
    }

    Library library_;
    std::vector<Entry> entries_;
    std::vector<Link> links_;
    ContactTracker<ColliderType> contacts_;
};

}  // namespace vantro
