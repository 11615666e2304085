// The members of `Util` that deal with scene objects and their events.
#pragma once

#include <string_view>

#include "engine/scene/game_object.h"

namespace vantro {

// By a name or a path of names; null when there is none.
GameObject* Child(Transform& go, std::string_view subnode);
// The same below its parent, which it must have.
GameObject* Peer(Transform& go, std::string_view subnode);

// Destroys the children at the end of the frame, the last first.
void ClearChild(const Transform* go);

// The child's component. `go` is an object or any component of it; null when it, the child or the component is missing.
template <class T, class Holder>
T* GetOfChild(Holder* go, std::string_view subnode) {
    const GameObject* child = go ? Child(go->GetTransform(), subnode) : nullptr;
    return child ? child->GetComponent<T>() : nullptr;
}

// A new component in place of all those of its class, which go at the end of the frame.
template <class T, class Holder>
T& AddAnew(Holder& go) {
    GameObject& object = go.GetTransform().GetGameObject();
    for (T* old : object.GetComponents<T>()) Destroy(old);
    return object.AddComponent<T>();
}

// Null when there is no such object or event, or the event has no handlers.
EventBase* GetObjectEventList(const Value& object, std::string_view eventName);
// What a scene file has wired stays.
void ClearEvents(const Value& objectHasEvents, std::string_view eventName);
void ClearAllEvents(const Value& objectHasEvents);

}  // namespace vantro
