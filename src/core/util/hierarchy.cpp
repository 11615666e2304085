/*
 * Searches a tree of objects by name, tag or ancestor, and measures the box around it. The
 * downward searches by name and tag share `Matching`, which walks the subtree and collects what a
 * predicate accepts; those for one node take the first of that list. `FindParent` climbs the
 * parent links instead, and `GetPrefabBounds` recurses through the children so that it can skip
 * whole branches.
 */
#include "core/util/hierarchy.h"

#include <algorithm>

#include "engine/graphics/renderer.h"

namespace vantro {
namespace {

template <class Predicate>
std::vector<Transform*> Matching(Transform& root, Predicate matches) {
    std::vector<Transform*> found;
    for (const GameObject* object : root.GetGameObject().Subtree()) {
        // Keeps the order of `Subtree()`, on which the searches for a single node rely when
        // several match.
        if (matches(*object)) found.push_back(&object->GetTransform());
    }
    return found;
}

std::vector<Transform*> Tagged(Transform& root, std::string_view tag) {
    // Without the test for an empty tag, a search for "" would match each object whose tag is
    // empty.
    return Matching(root, [&](const GameObject& object) { return !tag.empty() && object.tag == tag; });
}

Transform* First(const std::vector<Transform*>& nodes) {
    return nodes.empty() ? nullptr : nodes.front();
}

}  // namespace

Transform* FindDeepChild(Transform& root, std::string_view name) {
    // The whole subtree is walked even if the first node matches, so keep the result rather than
    // search every frame.
    return First(FindDeepChildren(root, name));
}

GameObject* FindDeepChild(GameObject& root, std::string_view name) {
    const Transform* found = FindDeepChild(root.GetTransform(), name);
    return found ? &found->GetGameObject() : nullptr;
}

Transform* FindDeepChildWithTag(Transform& root, std::string_view tag) {
    return First(Tagged(root, tag));
}

std::vector<Transform*> FindDeepChildren(Transform& root, std::string_view name) {
    return Matching(root, [&](const GameObject& object) { return !name.empty() && object.Name() == name; });
}

std::vector<Transform*> FindDeepChildrenWithTag(Transform& root, std::string_view tag) {
    // Asking for the `Transform` component lists the whole subtree, untagged objects included.
    return tag == "*" ? FindDeepChildren<Transform>(root) : Tagged(root, tag);
}

Transform* FindParent(Transform& node, std::string_view name) {
    // Starts at the node itself, so a node with the name is its own result. Past the top, `found`
    // is null and is returned so.
    Transform* found = &node;
    while (found && found->Name() != name) found = found->Parent();
    return found;
}

Bounds GetPrefabBounds(Transform& root, const std::vector<std::string>& ignoredPrefixes,
                       const std::vector<const Type*>& ignoredComponents) {
    const auto isIgnored = [&](const GameObject& object) {
        const auto namedWith = [&](const std::string& prefix) { return object.Name().starts_with(prefix); };
        // A null type is passed over, so it ignores nothing.
        const auto has = [&](const Type* type) { return type && object.GetComponent(*type); };
        return !object.IsActiveInHierarchy() || std::ranges::any_of(ignoredPrefixes, namedWith) ||
               std::ranges::any_of(ignoredComponents, has);
    };

    const Renderer* renderer = root.GetGameObject().GetComponent<Renderer>();
    // Without an enabled renderer the box starts as a point at the node's position, and that point
    // stays part of the result.
    Bounds bounds = renderer && renderer->IsEnabled() ? renderer->GetBounds() : Bounds{root.Position(), {}};
    for (Transform* child : root.Children()) {
        // Only children are tested, so the root counts even if it is inactive or matches a filter.
        // Skipping here also skips all below the child.
        if (isIgnored(child->GetGameObject())) continue;
        // A root without a renderer at x = 0 and a child's box from 2 to 3 give a box from 0 to 3.
        bounds.Encapsulate(GetPrefabBounds(*child, ignoredPrefixes, ignoredComponents));
    }
    return bounds;
}

}  // namespace vantro
