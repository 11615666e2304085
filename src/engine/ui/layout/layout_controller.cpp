/*
 * Finds which layout a change affects and runs it, one axis at a time. A change climbs through
 * enclosing groups to the outermost, which alone is queued; its rebuild then covers the nested
 * groups below.
 */
#include "engine/ui/layout/layout_controller.h"

#include "engine/ui/layout/layout_group.h"

namespace vantro {
namespace {

template <class Controller>
Controller* FirstEnabled(const Transform* on) {
    if (!on) return nullptr;
    for (Component* component : on->GetGameObject().Components()) {
        auto* controller = dynamic_cast<Controller*>(component);
        if (controller && controller->IsActiveAndEnabled()) return controller;
    }
    return nullptr;
}

}  // namespace

void MarkLayoutForRebuild(RectTransform& rect) {
    // Climbs only while the parent has an enabled group, so an object without one ends the chain.
    const Transform* top = &rect;
    while (FirstEnabled<LayoutGroup>(top->Parent())) top = top->Parent();
    // Whichever enabled controller comes first will do, since Rebuild works from the object and
    // not from the controller. Without one, nothing is queued.
    if (auto* controller = FirstEnabled<LayoutController>(top)) Service<RebuildCycle>().QueueLayout(*controller);
}

void LayoutController::Describe(Description<LayoutController>& type) {
    type.Name("VantroEngine.LayoutController").Base<UiBehaviour>();
}

void LayoutController::Rebuild(CanvasUpdate stage) {
    if (stage != CanvasUpdate::Layout) return;
    // Widths are final before heights begin, as a grid's rows depend on its width.
    for (int axis = 0; axis < 2; ++axis) {
        FitTree(GetTransform(), axis);
        ArrangeTree(GetTransform(), axis);
    }
}

void LayoutController::FitTree(const Transform& top, int axis) {
    if (FirstEnabled<LayoutGroup>(&top)) {
        // Walks a copy of the child list, so a change to the list during the walk does not disturb
        // the loop.
        for (const Transform* child : std::vector(top.Children())) FitTree(*child, axis);
    }
    for (LayoutController* controller : top.GetGameObject().GetComponents<LayoutController>()) {
        if (controller->IsActiveAndEnabled() && !controller->ArrangesChildren()) controller->Arrange(axis);
    }
}

void LayoutController::ArrangeTree(const Transform& top, int axis) {
    LayoutController* group = FirstEnabled<LayoutGroup>(&top);
    if (!group) return;
    // The group sets its children's sizes before they, in turn, divide that room among their own.
    group->Arrange(axis);
    for (const Transform* child : std::vector(top.Children())) ArrangeTree(*child, axis);
}

}  // namespace vantro
