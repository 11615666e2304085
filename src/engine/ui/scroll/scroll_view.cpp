/*
 * Moves a content rectangle about behind a view rectangle by drags, the wheel, coasting and
 * springing back. The pointer events set positions through SetContentPosition; LateUpdate then
 * either measures the drag's speed or, with nothing held, has MoveFreely carry the content on at
 * that speed. They share velocity, grab_ and lastPosition_, and a set grab_ keeps both MoveFreely
 * and Rebuild off the content. ContentRange gives the allowed positions, and Overshoot tells the
 * other steps how far beyond them a position lies. The change event is raised in LateUpdate alone,
 * so several moves within a frame make one event.
 */
#include "engine/ui/scroll/scroll_view.h"

#include <cmath>
#include <utility>

#include "engine/base/clock.h"
#include "engine/graphics/camera.h"
#include "engine/ui/rect/screen_points.h"

namespace vantro {
namespace {

constexpr float slowestCoast = 10;     // UI units a second.
constexpr float speedMemory = 0.04f;   // The seconds over which a drag's speed is averaged.
constexpr float endTolerance = 0.01f;  // Rounding in the range must not keep resting content astir.

}  // namespace

void Describe(Description<MovementType>& type) {
    using enum MovementType;
    type.Name("VantroEngine.MovementType");
    type.Enumerators({{"Unrestricted", Unrestricted}, {"Elastic", Elastic}, {"Clamped", Clamped}});
}

void ScrollView::Describe(Description<ScrollView>& type) {
    type.Name("VantroEngine.ScrollView").Base<UiBehaviour>();
    type.Field("content", &ScrollView::content);
    type.Field("viewport", &ScrollView::viewport);
    type.Field("horizontal", &ScrollView::horizontal);
    type.Field("vertical", &ScrollView::vertical);
    type.Field("movementType", &ScrollView::movementType);
    type.Field("elasticity", &ScrollView::elasticity);
    type.Field("inertia", &ScrollView::inertia);
    type.Field("decelerationRate", &ScrollView::decelerationRate);
    type.Field("scrollSensitivity", &ScrollView::scrollSensitivity);
    type.Field("velocity", &ScrollView::velocity).Transient();
    type.Property("normalizedPosition", &ScrollView::NormalizedPosition, &ScrollView::SetNormalizedPosition);
    type.Event("onValueChanged", &ScrollView::onValueChanged);
    type.Method("StopMovement", &ScrollView::StopMovement);
    type.Method("OnBeginDrag", &ScrollView::OnBeginDrag);
    type.Method("OnDrag", &ScrollView::OnDrag);
    type.Method("OnEndDrag", &ScrollView::OnEndDrag);
    type.Method("OnScroll", &ScrollView::OnScroll);
    type.Method("Rebuild", &ScrollView::Rebuild);
}

Vector2 ScrollView::NormalizedPosition() const {
    if (!content) return {};
    const auto [min, max] = ContentRange();
    const Vector2 position = content->AnchoredPosition();
    // The range goes in with max first because the content moves against the view: at max its left
    // or bottom end shows, which counts as 0. With a range of -200 to 0, a position of -50 gives
    // 0.25.
    return {InverseLerp(max.x, min.x, position.x), InverseLerp(max.y, min.y, position.y)};
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    if (!content) return;
    const auto [min, max] = ContentRange();
    StopMovement();
    SetContentPosition({Lerp(max.x, min.x, position.x), Lerp(max.y, min.y, position.y)});
}

void ScrollView::OnInitializePotentialDrag(PointerEventData& event) {
    // LateUpdate averages a drag's speed into whatever velocity already holds, so clearing it here
    // keeps an earlier coast out of the new drag.
    if (event.button == InputButton::Left) StopMovement();
}

// A second finger takes the content over from the first.
void ScrollView::OnBeginDrag(PointerEventData& event) {
    if (event.button != InputButton::Left || !content || !IsActiveAndEnabled()) return;
    // From where the pointer was a frame ago: the move that began the drag counts, but the content does not jump.
    const auto pointer = ScreenPointToLocalPoint(ViewRect(), event.position - event.delta, event.pressEventCamera);
    if (!pointer) return;

    const Vector2 position = content->AnchoredPosition();
    const Vector2 stretch = Overshoot(position);
    // The offset is kept as if the content had no ends. Content already stretched beyond an end
    // has its stretch turned back into the pull that causes it, so PullOf must undo the StretchOf
    // in OnDrag, or the content would jump when caught while springing back. Inside the range only
    // position minus pointer remains: content at -50 and pointer at 30 give -80, and a pointer at
    // 40 then asks for -40.
    grab_ = Grab{event.pointerId, position - stretch + PullOf(stretch, ViewRect().GetRect().Size()) - *pointer};
    // The speed in LateUpdate is measured from here, so motion from before the grab does not count
    // as the drag's.
    lastPosition_ = position;
}

void ScrollView::OnDrag(PointerEventData& event) {
    if (!grab_ || grab_->pointerId != event.pointerId || !content) return;
    const auto pointer = ScreenPointToLocalPoint(ViewRect(), event.position, event.pressEventCamera);
    if (!pointer) return;

    const Vector2 wanted = *pointer + grab_->offset;
    const Vector2 pull = Overshoot(wanted);
    const bool stretches = movementType == MovementType::Elastic;
    // Clamped content stops at its end while the offset stays as it was, so a pointer that went 50
    // units too far must come back those 50 before the content follows. Unrestricted content has
    // no pull and goes where it is wanted.
    SetContentPosition(wanted - pull + (stretches ? StretchOf(pull, ViewRect().GetRect().Size()) : Vector2(0)));
}

void ScrollView::OnEndDrag(PointerEventData& event) {
    if (grab_ && grab_->pointerId == event.pointerId) grab_.reset();
}

void ScrollView::OnScroll(PointerEventData& event) {
    if (!content) return;
    const Vector2 notches = event.scrollDelta;
    // Most wheels turn one way only, and that way must also move a view that goes sideways.
    const Vector2 way = vertical ? -notches : Vector2(notches.y - notches.x, 0);
    const Vector2 wanted = content->AnchoredPosition() + way * scrollSensitivity;
    StopMovement();
    // The wheel stops at the ends even when the movement is Elastic; stretching is left to drags
    // and coasting.
    SetContentPosition(wanted - Overshoot(wanted));
}

void ScrollView::Rebuild(CanvasUpdate stage) {
    // The content's bounds are settled only after layout. During a drag the content may rightly be
    // stretched beyond an end, so it is left to the pointer.
    if (stage != CanvasUpdate::PostLayout || !content || grab_) return;
    SetContentPosition(content->AnchoredPosition() - Overshoot(content->AnchoredPosition()));
}

void ScrollView::SetContentPosition(Vector2 anchoredPosition) {
    if (!content) return;
    const Vector2 present = content->AnchoredPosition();
    content->SetAnchoredPosition(
        {horizontal ? anchoredPosition.x : present.x, vertical ? anchoredPosition.y : present.y});
}

// Content, last position and grab offset must shift by the same amount. Then LateUpdate sees no
// difference to take for speed or to report, and the next OnDrag carries on from the shifted
// place. The content must be set.
void ScrollView::ShiftContent(Vector2 shift) {
    content->SetAnchoredPosition(content->AnchoredPosition() + shift);
    lastPosition_ += shift;
    if (grab_) grab_->offset += shift;
}

ScrollRange ScrollView::ContentRange() const {
    const Rect view = ViewRect().GetRect();
    const Bounds bounds = content->BoundsIn(ViewRect());
    // min is where the right and top edges of content and view meet, max where the left and bottom
    // ones do. A view of 0 to 100 over content of 0 to 300, now at position 0, gives -200 to 0.
    const Vector2 min = content->AnchoredPosition() + view.Max() - Vector2(bounds.Max());
    const Vector2 max = content->AnchoredPosition() + view.Min() - Vector2(bounds.Min());
    // Content that is smaller than the view has one place, which its pivot chooses.
    const Vector2 spare = glm::max(min - max, 0.0f);
    // For smaller content min exceeds max, and the spare room is shared out by the pivot until
    // both are equal. Content 40 wide in a view of 100 gives min 60 and max 0, so spare is 60; a
    // pivot of 0.5 brings both to 30, the middle.
    return {min - spare * (1.0f - content->Pivot()), max + spare * content->Pivot()};
}

void ScrollView::LateUpdate() {
    const float seconds = Service<Clock>().UnscaledDeltaTime();
    // The drag's speed is divided by this time. A move made in such a frame is still reported
    // later, since lastPosition_ stays as it was.
    if (!content || seconds <= 0) return;

    if (!grab_) {
        MoveFreely(seconds);
    } else if (inertia) {
        const Vector2 speed = (content->AnchoredPosition() - lastPosition_) / seconds;
        // The exponential makes the average depend on time and not on the frame rate: a frame of
        // 1/60 second takes about 34% of the new speed. A pointer held still before its release
        // lets the speed fade, so the content is not flung.
        velocity = Lerp(velocity, speed, 1 - std::exp(-seconds / speedMemory));
    }

    const Vector2 position = content->AnchoredPosition();
    // The position is stored before the event is raised, so a listener that moves the content
    // causes another event in the next frame.
    if (std::exchange(lastPosition_, position) != position) onValueChanged.Raise(NormalizedPosition());
}

void ScrollView::OnDisable() {
    grab_.reset();
    StopMovement();
}

void ScrollView::QueueRebuild() {
    Service<RebuildCycle>().QueueLayout(*this);
}

Vector2 ScrollView::Overshoot(Vector2 position) const {
    if (movementType == MovementType::Unrestricted) return {};
    const Vector2 overshoot = position - ContentRange().Clamp(position);
    // Each axis is judged alone: 0.004 beyond an end becomes exactly 0, while 3 stays 3.
    // MoveFreely relies on this when it compares with 0.
    return overshoot * glm::step(endTolerance, glm::abs(overshoot));
}

void ScrollView::MoveFreely(float seconds) {
    Vector2 position = content->AnchoredPosition();
    const Vector2 overshoot = Overshoot(position);
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = velocity[axis];
        if (overshoot[axis] != 0 && movementType == MovementType::Elastic) {
            float left = overshoot[axis];
            SpringBack(left, speed, elasticity, seconds);
            // SpringBack works on the distance still left beyond the end, so the position moves by
            // the change in it: from 30 to 24 moves the content by -6.
            position[axis] += left - overshoot[axis];
        } else {
            // A power of the time slows the content alike at any frame rate. With a rate of 0.135,
            // a speed of 1000 is about 367 after half a second and 135 after a whole one, and
            // falls to slowestCoast after about 2.3 seconds.
            speed *= std::pow(Clamp01(decelerationRate), seconds);
            const bool coasts = inertia && overshoot[axis] == 0 && std::abs(speed) > slowestCoast;
            if (!coasts) speed = 0;
            position[axis] += speed * seconds;
        }
    }
    SetContentPosition(movementType == MovementType::Clamped ? position - Overshoot(position) : position);
}

}  // namespace vantro
