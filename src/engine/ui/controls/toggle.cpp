/*
 * Clicks and code both go through one setter, which keeps the flag, the fading mark and the
 * listeners in step.
 */
#include "engine/ui/controls/toggle.h"

namespace vantro {

void Toggle::Describe(Description<Toggle>& type) {
    type.Name("VantroEngine.Toggle").Base<Selectable>();
    type.Field("graphic", &Toggle::graphic);
    type.Property("isOn", &Toggle::IsOn, &Toggle::SetIsOn).Stored();
    type.Event("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::SetIsOn(bool on) {
    // A listener that sets the value it was just given stops here, with no second fade or event.
    if (on == isOn_) return;
    isOn_ = on;
    ShowMark(Colors().fadeDuration);
    onValueChanged.Raise(on);
}

void Toggle::OnPointerClick(PointerEventData& event) {
    if (Accepts(event)) SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    // Zero seconds, so the mark matches the flag at once.
    ShowMark(0);
}

void Toggle::ShowMark(float seconds) {
    if (graphic) graphic->CrossFadeAlpha(isOn_ ? 1 : 0, seconds);
}

}  // namespace vantro
