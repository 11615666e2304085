/*
 * Builds trees whose roots carry a `held_` flag until they are released. Objects and components
 * come first, then `FinishStructure`, then `Wake` or `KeepAsTemplates`; both of these empty
 * `roots_`, which is what spares the trees from the destructor.
 */
#include "engine/scene/tree_builder.h"

namespace vantro {

TreeBuilder::~TreeBuilder() {
    for (GameObject* root : roots_) DestroyImmediate(root);
}

GameObject& TreeBuilder::AddObject(std::string name, GameObject* parent) {
    GameObject& object = GameObject::New(std::move(name), parent ? &parent->GetTransform() : nullptr);
    if (!parent) {
        object.held_ = true;
        roots_.emplace_back(&object);
    }
    return object;
}

Component& TreeBuilder::AddComponent(GameObject& object, const Type& type) {
    if (&type == &object.GetTransform().GetType()) return object.GetTransform();
    Component& component = GameObject::MakeComponent(type);
    object.Attach(component);
    added_.emplace_back(&component);
    return component;
}

void TreeBuilder::FinishStructure() {
    for (const Ref<Component>& component : std::exchange(added_, {})) GameObject::AnnounceAttached(*component);
}

void TreeBuilder::Wake() {
    const std::vector<Ref<GameObject>> roots = std::exchange(roots_, {});
    // All flags are cleared before the first refresh, so no tree wakes while another is still
    // held.
    for (const Ref<GameObject>& root : roots) root->held_ = false;
    for (GameObject* root : roots) {
        // Waking an earlier tree may have destroyed this one.
        if (root) root->Refresh();
    }
}

void TreeBuilder::KeepAsTemplates() {
    roots_.clear();
}

}  // namespace vantro
