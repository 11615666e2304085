// The one instance of a component class, kept by the engine in place of a static variable.
#pragma once

#include <string>

#include "engine/scene/game_object.h"

namespace vantro {

template <class T>
struct Singleton {
    Ref<T> instance;

    // The registered instance, null if there is none or it was destroyed; assign to it to register one.
    static Ref<T>& Current() { return Service<Singleton>().instance; }

    // The registered instance; if there is none, a new one on an object of its own.
    static T& GetOrCreate() {
        if (T* present = Current()) return *present;
        return GameObject::New("").AddComponent<T>();
    }

    // For the `Awake` of a service that outlives scenes. The first to ask is registered and its object named and kept.
    // A second one's object is destroyed, and it gets false.
    static bool Claim(T& component, std::string objectName) {
        if (Current()) {
            Destroy(&component.GetGameObject());
            return false;
        }
        Current() = &component;
        component.SetName(std::move(objectName));
        component.GetGameObject().KeepAcrossScenes();
        return true;
    }
};

}  // namespace vantro
