/*
 * Derives one state from the pointers over a control and from whether it can be used, and shows
 * that state as a tint on the target graphic. Pointer events only change two counts; the state is
 * worked out afresh from them each time, and again on each update. A transition starts only when
 * the result differs from the state last shown, so a fade is not restarted every frame.
 */
#include "engine/ui/controls/selectable.h"

#include <algorithm>

#include "engine/ui/canvas/canvas_group.h"

namespace vantro {

void Describe(Description<Transition>& type) {
    type.Name("VantroEngine.Transition")
        .Enumerators({{"None", Transition::None}, {"ColorTint", Transition::ColorTint}});
}

void ColorBlock::Describe(Description<ColorBlock>& type) {
    type.Name("VantroEngine.ColorBlock");
    type.Field("normalColor", &ColorBlock::normalColor);
    type.Field("highlightedColor", &ColorBlock::highlightedColor);
    type.Field("pressedColor", &ColorBlock::pressedColor);
    type.Field("disabledColor", &ColorBlock::disabledColor);
    type.Field("fadeDuration", &ColorBlock::fadeDuration);
}

Color ColorBlock::Of(SelectionState state) const {
    // The state is the index, so this order must match that of the enumerators in SelectionState.
    const Color byState[] = {normalColor, highlightedColor, pressedColor, disabledColor};
    return byState[static_cast<int>(state)];
}

void Selectable::Describe(Description<Selectable>& type) {
    type.Name("VantroEngine.Selectable").Base<UiBehaviour>();
    type.Field("interactable", &Selectable::interactable);
    type.Field("transition", &Selectable::transition);
    type.Field("targetGraphic", &Selectable::targetGraphic);
    type.Property("colors", &Selectable::Colors, &Selectable::SetColors).Stored();
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    // While it is disabled the colours are only stored; OnEnable shows them later.
    if (IsActiveAndEnabled()) Show(CurrentState(), true);
}

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetGameObject());
}

void Selectable::OnPointerEnter(PointerEventData&) {
    // A count and not a flag: when one of two fingers leaves, the control stays highlighted for
    // the other.
    ++pointersInside_;
    ShowChange();
}

// The counts stop at 0 because a control may be enabled under a pointer that it has not seen come.
void Selectable::OnPointerExit(PointerEventData&) {
    pointersInside_ = std::max(pointersInside_ - 1, 0);
    ShowChange();
}

void Selectable::OnPointerDown(PointerEventData&) {
    ++pointersDown_;
    ShowChange();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointersDown_ = std::max(pointersDown_ - 1, 0);
    ShowChange();
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (transition != Transition::ColorTint || !targetGraphic) return;
    targetGraphic->CrossFadeColor(colors_.Of(state), instant ? 0 : colors_.fadeDuration);
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetGameObject().GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    Show(CurrentState(), true);
}

// Neither its own switch nor a canvas group announces a change.
void Selectable::Update() {
    ShowChange();
}

void Selectable::OnDisable() {
    // Forgets the pointers, so that it does not come back highlighted or pressed by one that has
    // left meanwhile.
    pointersInside_ = pointersDown_ = 0;
    // Normal is given outright, since CurrentState answers Disabled for a component that is off
    // and would leave the graphic dimmed.
    Show(SelectionState::Normal, true);
}

SelectionState Selectable::CurrentState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    // A press outranks the position: a pointer that slides off while held down keeps the control
    // pressed.
    if (pointersDown_ > 0) return SelectionState::Pressed;
    return pointersInside_ > 0 ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::Show(SelectionState state, bool instant) {
    // Noted before the transition, which a derived class may override, so that ShowChange compares
    // with the newest state.
    shown_ = state;
    DoStateTransition(state, instant);
}

void Selectable::ShowChange() {
    if (const SelectionState state = CurrentState(); state != shown_) Show(state, false);
}

}  // namespace vantro
