/*
 * Keeps the scene's roots and the list of enabled components, and drives those components from the
 * frame's phases. Components join the list through `Enlist`; `RunUpdates` drops those that
 * stopped, starts the new ones and then runs the phase's callback. Searches walk the active
 * objects from the roots. Destruction takes all doomed objects through one stage before the next
 * begins.
 */
#include "engine/scene/scene.h"

#include "engine/scene/frame.h"

namespace vantro {

Scene::Scene() {
    // Asked for here so that they end after the scene does.
    Service<ObjectStore>();
    Service<TaskRunner>();

    Frame& frame = Service<Frame>();
    frame.On(Phase::FixedUpdate, [this] { RunUpdates(&Component::FixedUpdate); });
    frame.On(Phase::Update, [this] { RunUpdates(&Component::Update); });
    frame.On(Phase::LateUpdate, [this] { RunUpdates(&Component::LateUpdate); });
}

std::vector<GameObject*> Scene::ActiveObjects() const {
    std::vector<GameObject*> objects;
    for (Transform* root : roots_) {
        if (!root->GetGameObject().IsActiveInHierarchy()) continue;
        std::ranges::copy(root->GetGameObject().Subtree(false), std::back_inserter(objects));
    }
    return objects;
}

GameObject* Scene::Find(std::string_view nameOrPath) const {
    const bool fromRoot = nameOrPath.starts_with('/');
    if (fromRoot) nameOrPath.remove_prefix(1);
    const std::string_view name = nameOrPath.substr(0, nameOrPath.find('/'));
    // "Shelf/Icon" splits into "Shelf" and "Icon". For a bare "Shelf" the position 6 is cut to the
    // length, 5, since `substr` throws beyond the end.
    const std::string_view below = nameOrPath.substr(std::min(name.size() + 1, nameOrPath.size()));
    for (GameObject* object : ActiveObjects()) {
        if (object->Name() != name || (fromRoot && object->GetTransform().Parent())) continue;
        const Transform* found = object->GetTransform().Find(below);
        // The path may lead to an inactive child; the search then goes on with the next object of
        // that name.
        if (found && found->GetGameObject().IsActiveInHierarchy()) return &found->GetGameObject();
    }
    return nullptr;
}

GameObject& Scene::Require(std::string_view nameOrPath) const {
    GameObject* object = Find(nameOrPath);
    if (!object) throw Error("The scene has no active object \"{}\"", nameOrPath);
    return *object;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    const std::vector<GameObject*> objects = ActiveObjects();
    const auto found = std::ranges::find(objects, tag, &GameObject::tag);
    return found == objects.end() ? nullptr : *found;
}

void Scene::Enlist(Component& component) {
    // `listed_` stays true after a component is disabled, until the next `RunUpdates`. One that is
    // enabled again before then keeps its entry and is not called twice.
    if (!std::exchange(component.listed_, true)) enabled_.emplace_back(&component);
}

// By index, because a callback may enable more components; those are reached too.
template <class Callback>
void Scene::ForEachEnabled(Callback callback) {
    for (size_t i = 0; i < enabled_.size(); ++i) {
        // A plain pointer is taken out, because a callback that enables a component may reallocate
        // the list.
        Component* component = enabled_[i];
        if (component && component->running_) Guarded([&] { callback(*component); });
    }
}

void Scene::NotifyFocus(bool hasFocus) {
    ForEachEnabled([&](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void Scene::NotifyPause(bool paused) {
    ForEachEnabled([&](Component& component) { component.OnApplicationPause(paused); });
}

void Scene::RunUpdates(void (Component::*update)()) {
    std::erase_if(enabled_, [](const Ref<Component>& component) {
        // Clears the flag of a component that is about to be removed, so that `Enlist` can add it
        // again.
        if (component) component->listed_ = component->running_;
        return !component || !component->running_;
    });
    ForEachEnabled([](Component& component) {
        // Marked before the call, so a `Start` that throws is not run again.
        if (!std::exchange(component.started_, true)) component.Start();
    });
    ForEachEnabled([update](Component& component) {
        // A component enabled during this pass has not started yet; it waits for the next
        // `RunUpdates`, which calls `Start` first.
        if (component.started_) (component.*update)();
    });
}

void Scene::Clear() {
    DestroyRoots(false);
}

void Scene::Shutdown() {
    // A last callback may bring a singleton back; a few rounds see those out too.
    constexpr int rounds = 4;
    for (int i = 0; i < rounds && !roots_.empty(); ++i) {
        // Kept objects go second, so that the callbacks of the others can still reach them.
        DestroyRoots(false);
        DestroyRoots(true);
    }
}

// All at once, so that no callback finds half of the scene gone.
void Scene::DestroyRoots(bool keptToo) {
    // Collected first, because ending an object may change `roots_` while it is being walked.
    std::vector<GameObject*> doomed;
    for (Transform* root : roots_) {
        GameObject& object = root->GetGameObject();
        if (keptToo || !(object.persistent_ || object.held_)) doomed.push_back(&object);
    }
    for (const auto round : {&GameObject::BeginToEnd, &GameObject::EndComponents, &GameObject::Expunge}) {
        for (GameObject* object : doomed) {
            if (object->IsAlive()) (object->*round)();
        }
    }
}

}  // namespace vantro
