// Searches through a tree of objects, and the box around one. The searches include the node that they start from and
// inactive objects, take each node before its children, and find nothing for an empty name or tag.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/game_object.h"

namespace vantro {

Transform* FindDeepChild(Transform& root, std::string_view name);
GameObject* FindDeepChild(GameObject& root, std::string_view name);
Transform* FindDeepChildWithTag(Transform& root, std::string_view tag);

std::vector<Transform*> FindDeepChildren(Transform& root, std::string_view name);
// Here the tag "*" matches every node.
std::vector<Transform*> FindDeepChildrenWithTag(Transform& root, std::string_view tag);

// The first `T` of each node that has one.
template <class T>
std::vector<T*> FindDeepChildren(Transform& root) {
    std::vector<T*> found;
    for (const GameObject* object : root.GetGameObject().Subtree()) {
        if (T* component = object->GetComponent<T>()) found.push_back(component);
    }
    return found;
}

// These walk up from the node itself.
Transform* FindParent(Transform& node, std::string_view name);
template <class T>
T* FindParentComponent(Transform& node) {
    return node.GetGameObject().GetComponentInParent<T>();
}

// The world box around the tree's enabled renderers and the positions of its other nodes. A child is left out, with
// all below it, if it is inactive, its name has one of the prefixes, or it has one of the components.
Bounds GetPrefabBounds(Transform& root, const std::vector<std::string>& ignoredPrefixes = {},
                       const std::vector<const Type*>& ignoredComponents = {});

}  // namespace vantro
