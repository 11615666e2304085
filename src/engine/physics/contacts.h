// How components hear of contacts, in 2D and 3D alike.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/game_object.h"

namespace vantro {

enum class ContactPhase { Enter, Stay, Exit };

template <class ColliderType>
struct CollisionWith {
    static void Describe(Description<CollisionWith>& type) {
        type.Name(ColliderType::collisionName);
        type.Field("collider", &CollisionWith::collider).ReadOnly();
        type.Property("gameObject", [](CollisionWith& self) { return &self.collider->GetGameObject(); });
        type.Field("point", &CollisionWith::point).ReadOnly();
    }

    Ref<ColliderType> collider;  // The other one.
    Vector3 point;               // In the world.
};

// Called after each physics step, on the objects of both colliders. There is no exit from a collider that is destroyed.
template <class ColliderType>
class ContactListenerFor {
public:
    virtual ~ContactListenerFor() = default;
    virtual void OnCollision(ContactPhase phase, const CollisionWith<ColliderType>& collision) = 0;
    virtual void OnTrigger(ContactPhase phase, ColliderType& other) = 0;
};

// Turns the pairs that touch in each step into entries, stays and exits. Callbacks run outside the library's step, so
// they may change or destroy anything.
template <class ColliderType>
class ContactTracker {
public:
    void Add(ColliderType& a, ColliderType& b, const Vector3& point) {
        const Contact contact{&a, &b, point, a.isTrigger || b.isTrigger};
        if (!Has(touching_, contact)) touching_.push_back(contact);
    }

    void Deliver() {
        const std::vector<Contact> before = std::exchange(touched_, std::exchange(touching_, {}));
        for (const Contact& contact : before) {
            if (!Has(touched_, contact)) Tell(contact, ContactPhase::Exit);
        }
        for (const Contact& contact : touched_)
            Tell(contact, Has(before, contact) ? ContactPhase::Stay : ContactPhase::Enter);
    }

private:
    struct Contact {
        Ref<ColliderType> a;
        Ref<ColliderType> b;
        Vector3 point;
        bool isTrigger = false;
    };

    static bool Has(const std::vector<Contact>& contacts, const Contact& wanted) {
        return std::ranges::any_of(contacts, [&](const Contact& one) {
            return (one.a == wanted.a && one.b == wanted.b) || (one.a == wanted.b && one.b == wanted.a);
        });
    }

    static void Tell(const Contact& contact, ContactPhase phase) {
        using Listener = ContactListenerFor<ColliderType>;
        for (const bool first : {true, false}) {
            const Ref<ColliderType>& own = first ? contact.a : contact.b;
            const Ref<ColliderType>& other = first ? contact.b : contact.a;
            if (!own) continue;
            own->GetGameObject().template Notify<Listener>([&](Listener& listener) {
                if (!other) return;
                contact.isTrigger ? listener.OnTrigger(phase, *other)
                                  : listener.OnCollision(phase, {other, contact.point});
            });
        }
    }

    std::vector<Contact> touching_;  // In this step.
    std::vector<Contact> touched_;   // In the last one delivered.
};

}  // namespace vantro
