// All scene objects of the run, whichever scene file they came from, and the per-frame callbacks of their components.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"

namespace vantro {

class Scene {
public:
    Scene();

    const std::vector<Transform*>& Roots() const { return roots_; }

    // The searches see active objects only, each before its children.
    std::vector<GameObject*> ActiveObjects() const;
    // By name, by a path below an object of that name ("Shelf/Icon"), or by a path from a root ("/Canvas/Shelf").
    GameObject* Find(std::string_view nameOrPath) const;
    GameObject& Require(std::string_view nameOrPath) const;
    GameObject* FindWithTag(std::string_view tag) const;

    void NotifyFocus(bool hasFocus);
    void NotifyPause(bool paused);

    // Destroys every object that is not kept across scenes.
    void Clear();
    void Shutdown();

private:
    friend class Component;
    friend class GameObject;
    friend class Transform;

    void Enlist(Component& component);
    template <class Callback>
    void ForEachEnabled(Callback callback);
    void RunUpdates(void (Component::*update)());
    void DestroyRoots(bool keptToo);

    std::vector<Transform*> roots_;
    std::vector<Ref<Component>> enabled_;  // In the order enabled. May hold some that no longer are.
};

}  // namespace vantro
