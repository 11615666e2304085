/*
 * Combines the canvas groups on an object and above it into one answer about interaction or
 * fading. Disabled groups count for nothing. `InheritedAlpha` climbs the whole hierarchy, while
 * `OwnAlpha` covers one object, for callers that carry the product down themselves.
 */
#include "engine/ui/canvas/canvas_group.h"

namespace vantro {

void CanvasGroup::Describe(Description<CanvasGroup>& type) {
    type.Name("VantroEngine.CanvasGroup").Base<UiBehaviour>();
    type.Field("alpha", &CanvasGroup::alpha);
    type.Field("interactable", &CanvasGroup::interactable);
    type.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    // A single enabled group that is not interactable settles it for everything below; a group
    // further down cannot allow it again.
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (group->IsEnabled() && !group->interactable) return false;
    }
    const Transform* parent = object.GetTransform().Parent();
    return !parent || AllowsInteraction(parent->GetGameObject());
}

float CanvasGroup::InheritedAlpha(const GameObject& object) {
    const Transform* parent = object.GetTransform().Parent();
    // Alphas multiply: 0.5 on the parent and 0.5 on the object give 0.25.
    return OwnAlpha(object) * (parent ? InheritedAlpha(parent->GetGameObject()) : 1);
}

float CanvasGroup::OwnAlpha(const GameObject& object) {
    float product = 1;
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        // Clamped one by one, so an alpha of 1.5 counts as 1 and cannot make up for a fade
        // elsewhere.
        if (group->IsEnabled()) product *= Clamp01(group->alpha);
    }
    return product;
}

}  // namespace vantro
