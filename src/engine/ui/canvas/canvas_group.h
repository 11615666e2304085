// Fades all the UI on its object and below it, and can switch off its controls or let pointers pass through it.
#pragma once

#include "engine/ui/canvas/raycast_filter.h"
#include "engine/ui/rect/ui_behaviour.h"

namespace vantro {

class CanvasGroup : public UiBehaviour, public RaycastFilter {
public:
    static void Describe(Description<CanvasGroup>& type);

    // Over the enabled groups on the object and above it.
    static bool AllowsInteraction(const GameObject& object);
    static float InheritedAlpha(const GameObject& object);
    // Over those on the object alone.
    static float OwnAlpha(const GameObject& object);

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    bool IsRaycastLocationValid(Vector2, Camera*) override { return blocksRaycasts; }
};

}  // namespace vantro
