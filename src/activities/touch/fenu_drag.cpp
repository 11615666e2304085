/*
 * Turns pointer events into the drag of a UI rectangle. The events set a goal in world space, and
 * `Update` moves the target towards it frame by frame, so it can go on moving while the pointer
 * rests. A start picks the target up and hangs it under the drag parent. Release, end of drag and
 * loss of focus lead to `End`, which starts a back effect or returns the target to its old parent.
 * `isDown_` admits one start and one end for a press, whichever events report it.
 */
#include "activities/touch/fenu_drag.h"

#include "engine/scene/scene.h"
#include "engine/scene/tween/transform_tweens.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/rect/screen_points.h"
#include "engine/ui/tween/ui_tweens.h"

namespace vantro {
namespace {

constexpr float swellSeconds = 0.4f;
// A `dragOffset` of 50 moves the goal by 0.5.
constexpr float worldUnitsPerOffset = 0.01f;
constexpr float arrivedWithin = 0.001f;  // World units.

}  // namespace

void FenuDrag::DragValidCheck::Describe(Description<DragValidCheck>& type) {
    DescribeCallbackType(type, "FenuDrag.DragValidCheck");
}

void FenuDrag::Describe(Description<FenuDrag>& type) {
    const auto getTarget = [](FenuDrag& self) { return AsRect(self.dragTarget); };
    const auto setTarget = [](FenuDrag& self, RectTransform* target) { self.dragTarget = target; };

    type.Name("FenuDrag").Base<Draggable>();
    type.Property("dragTarget", getTarget, setTarget).Stored();
    type.Field("rayCastMask", &FenuDrag::rayCastMask);
    type.Field("dragingParentNode", &FenuDrag::dragingParentNode);
    type.Field("dragingParent", &FenuDrag::dragingParent);
    type.Field("dragOnPointerDown", &FenuDrag::dragOnPointerDown);
    type.Field("backKeepTop", &FenuDrag::backKeepTop);
    type.Field("dragTargetWorldPos", &FenuDrag::goal_).Transient();
    type.Field("prevParent", &FenuDrag::parent_).ReadOnly();

    type.Method("SetDefaultIndex", &FenuDrag::SetDefaultIndex);
    type.Method("OnPointerDown", &FenuDrag::OnPointerDown);
    type.Method("OnPointerUp", &FenuDrag::OnPointerUp);
    type.Method("OnBeginDrag", &FenuDrag::OnBeginDrag);
    type.Method("OnDrag", &FenuDrag::OnDrag);
    type.Method("OnEndDrag", &FenuDrag::OnEndDrag);

    type.Event("DragValidCheckEvent", &FenuDrag::mayBegin);
    type.Event("OnPrevBeginDragAction", &FenuDrag::onBeginning);
    type.Event("OnBeginDragAction", &FenuDrag::onBegun);
    type.Event("OnDragAction", &FenuDrag::onDragged);
    type.Event("OnDragTargetMoveAction", &FenuDrag::onTargetMoved);
    type.Event("OnPrevEndDragAction", &FenuDrag::onEnding);
    type.Event("OnEndDragAction", &FenuDrag::onEnded);
    type.Event("OnTweenOverAction", &FenuDrag::onBackOver);
}

void FenuDrag::SetDefaultIndex() {
    if (dragTarget) dragTarget->SetSiblingIndex(home_.siblingIndex);
}

void FenuDrag::Start() {
    // Set before the base starts, which then finds a target to take the default pose from.
    if (!dragTarget) dragTarget = AsRect(&GetTransform());
    Draggable::Start();
}

void FenuDrag::Update() {
    if (!canDrag_ || !isDragging_ || !dragTarget) return;
    Follow(*dragTarget, goal_);
    // Depth is left out: 0.002 short in x still raises the event, 0.002 short in z does not.
    if (glm::length(Vector2(dragTarget->Position() - goal_)) > arrivedWithin) onTargetMoved.Raise(*this);
}

void FenuDrag::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus && isDragging_) End(std::nullopt);
}

void FenuDrag::OnPointerDown(PointerEventData& event) {
    // A refusal here leaves `canDrag_` as it was. If allowed, `OnBeginDrag` asks `mayBegin` again,
    // so its listeners may be called twice for one press.
    if (!dragOnPointerDown || !mayBegin.Allows(event)) return;
    OnBeginDrag(event);
    event.dragging = true;
    OnDrag(event);
}

void FenuDrag::OnBeginDrag(PointerEventData& event) {
    // When `OnPointerDown` has already started the drag, `isDown_` turns a later begin-drag event
    // away.
    if (!IsEnabled() || isDown_ || !dragTarget) return;
    if (!mayBegin.Allows(event)) {
        canDrag_ = false;
        return;
    }
    onBeginning.Raise(*this, event);
    if (!IsEnabled() || !dragTarget) return;

    Transform& target = *dragTarget;
    isDown_ = true;
    // Lets the pointer reach what lies beneath the graphic during the drag.
    SetHittable(false);
    // Comes before the change of parent, because the origin's local position and sibling index
    // have meaning under the old parent only.
    PickUp(target, swellSeconds);
    // With the target at x = 5 and the pointer at 3, the offset is 2. `AimAt` adds it, and so
    // needs it first.
    grabOffset_ = target.Position() - PointerInWorld(event);
    AimAt(event);
    parent_ = target.Parent();
    if (Transform* parent = DragParent(target)) {
        target.SetParent(parent);
        target.SetSiblingIndex(parent->ChildCount());  // For one that was there already.
    }
    onBegun.Raise(*this, event);
}

void FenuDrag::OnDrag(PointerEventData& event) {
    if (!canDrag_ || !isDown_ || !dragTarget) return;
    if (Transform* parent = DragParent(*dragTarget)) dragTarget->SetParent(parent);
    if (event.dragging) {
        AimAt(event);
        ReportHover(rayCastMask, false);
    }
    onDragged.Raise(*this, event);
}

void FenuDrag::End(const Cause& cause) {
    // Pointer up and end of drag can both arrive for one press; the second finds `isDown_` false
    // and does nothing.
    if (!canDrag_ || !isDown_) return;
    isDown_ = isDragging_ = false;
    const ScopeGuard hittable([this] { SetHittable(true); });
    onEnding.Raise(*this, cause);
    if (dragTarget) LetGo(*dragTarget);
    // Looks before any way back begins, while the target is still where it was dropped.
    ReportDrop(rayCastMask, false);
    if (releaseAutoBack) {
        BackPosition();
    } else if (Transform* target = dragTarget) {
        Lower(*target);
        ReturnToParent(*target);
        // Counted among the children of the old parent, so it follows the return to it.
        target->SetSiblingIndex(origin_.siblingIndex);
        canDrag_ = true;
    }
    // A back tween may still be running here; `onBackOver` tells of its end.
    onEnded.Raise(*this, cause);
}

void FenuDrag::EndPress() {
    // A drag that is cut short never comes to `End`, and the element could not be pressed again.
    if (isDown_) SetHittable(true);
    Draggable::EndPress();
}

Vector3 FenuDrag::PointerInWorld(const PointerEventData& event) const {
    // No camera sees an overlay, whichever one is set.
    Canvas* canvas = Canvas::Of(dragTarget->GetGameObject());
    const Camera* camera = canvas ? canvas->EventCamera() : rayCastCamera.Get();
    if (camera && rayCastCamera) camera = rayCastCamera;

    const RectTransform* rect = AsRect(dragTarget);
    const auto point = rect ? ScreenPointToWorldPoint(*rect, event.position, camera) : std::nullopt;
    // Without a point on the rectangle the target's own place serves, so a grab gets an offset of
    // zero.
    return point.value_or(dragTarget->Position());
}

void FenuDrag::AimAt(const PointerEventData& event) {
    goal_ = PointerInWorld(event) + Vector3(dragOffset * worldUnitsPerOffset, 0);
    if (!isDragOriginPoint) goal_ += grabOffset_;
}

Transform* FenuDrag::DragParent(const Transform& target) const {
    Transform* parent = dragingParentNode;
    if (!parent && !dragingParent.empty()) {
        // Keeps a parent that already has the name, rather than take another of that name from the
        // scene.
        if (target.Parent() && target.Parent()->Name() == dragingParent) return target.Parent();
        if (const GameObject* named = Service<Scene>().Find(dragingParent)) parent = &named->GetTransform();
    }
    return parent && !parent->IsChildOf(target) ? parent : nullptr;
}

void FenuDrag::ReturnToParent(Transform& target) const {
    // Empty before the first drag, when a script may already send the target back.
    if (parent_) target.SetParent(parent_);
}

void FenuDrag::SetHittable(bool hittable) const {
    if (auto* graphic = GetGameObject().GetComponent<Graphic>()) graphic->raycastTarget = hittable;
}

void FenuDrag::JumpBack(Transform& target) {
    ReturnToParent(target);
    target.SetLocalPosition(origin_.position);
}

Tween FenuDrag::FlyBack(Transform& target) {
    ReturnToParent(target);
    return TweenLocalMove(target, origin_.position, backDuring);
}

// Runs after the target is back under its old parent, whose root canvas gives the layer and order:
// a root at 3 puts the target at 4.
Canvas* FenuDrag::BackKeepTop(Transform& target) const {
    if (!backKeepTop) return nullptr;
    auto& canvas = target.GetGameObject().GetOrAddComponent<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingLayerName = canvas.RootCanvas().sortingLayerName;
    canvas.sortingOrder = TruncateToInt(canvas.RootCanvas().sortingOrder + 1.0);
    return &canvas;
}

void FenuDrag::Arrive(Transform& target, DragBackEffect effect) {
    target.SetSiblingIndex(origin_.siblingIndex);
    canDrag_ = true;
    // A script may send the target back in mid-drag; this ends the press and makes the graphic
    // hittable again.
    EndPress();

    // A canvas that sorts itself and has no raycaster would keep every pointer from the target.
    const GameObject& object = target.GetGameObject();
    if (object.GetComponent<GraphicRaycaster>()) return;
    Destroy(effect == DragBackEffect::Immediately ? object.GetComponent<Canvas>() : topCanvas_.Get());
}

void FenuDrag::FadeAway(Transform& target) {
    auto& group = target.GetGameObject().AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;
    DestroyAfter(TweenFade(group, 0, backDuring), target);
}

}  // namespace vantro
