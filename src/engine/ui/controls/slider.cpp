/*
 * Keeps a number within a range and converts between it and a share of the track, 0 at the left
 * end and 1 at the right. Pointer events become a share, then a value; the value becomes a share
 * again, which sets the anchors of the fill and the handle. The stored number is never clamped
 * itself, only what is read from it, so the range may change later without losing it.
 */
#include "engine/ui/controls/slider.h"

#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/ui/rect/screen_points.h"

namespace vantro {
namespace {

void AnchorBetween(RectTransform& rect, float left, float right) {
    rect.SetAnchorMin({left, rect.AnchorMin().y});
    rect.SetAnchorMax({right, rect.AnchorMax().y});
}

}  // namespace

void Slider::Describe(Description<Slider>& type) {
    type.Name("VantroEngine.Slider").Base<Selectable>();
    type.Field("fillRect", &Slider::fillRect);
    type.Field("handleRect", &Slider::handleRect);
    type.Field("minValue", &Slider::minValue);
    type.Field("maxValue", &Slider::maxValue);
    type.Property("value", &Slider::GetValue, &Slider::SetValue).Stored();
    type.Method("SetValueWithoutNotify", &Slider::SetValueWithoutNotify);
    type.Event("onValueChanged", &Slider::onValueChanged);
}

void Slider::SetValue(float value) {
    // Compares the values as clamped: with a range up to 1, going from 1 to 3 stores 3 but raises
    // nothing.
    const float before = GetValue();
    SetValueWithoutNotify(value);
    if (GetValue() != before) onValueChanged.Raise(GetValue());
}

void Slider::SetValueWithoutNotify(float value) {
    if (std::isnan(value)) return;
    value_ = value;
    ShowValue();
}

void Slider::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    const bool onHandle = handleRect && ContainsScreenPoint(*handleRect, event.position, event.pressEventCamera);
    const std::optional<float> share = ShareAt(event);
    // A handle at 0.5 that is pressed at 0.53 gives -0.03, so a drag to 0.63 sets 0.6 and the
    // handle does not jump. Beside the handle the offset is 0, and the value goes straight to the
    // pointer. It must be set before OnDrag, which adds it.
    grabOffset_ = onHandle && share ? Share() - *share : 0;
    if (!onHandle) OnDrag(event);
}

void Slider::OnDrag(PointerEventData& event) {
    const std::optional<float> share = ShareAt(event);
    if (share && Accepts(event)) SetValue(Lerp(minValue, maxValue, *share + grabOffset_));
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    ShowValue();
}

float Slider::Allowed(float value) const {
    // Where the range is upside down, minValue wins; std::clamp would not allow such a range.
    return std::fmax(minValue, std::fmin(value, maxValue));
}

// Below 0 and above 1 beyond the ends of the track.
std::optional<float> Slider::ShareAt(const PointerEventData& event) const {
    const RectTransform* moving = handleRect ? handleRect : fillRect;
    const RectTransform* track = moving ? AsRect(moving->Parent()) : nullptr;
    // Without a parent rectangle of some width there is nothing to divide by, and the pointer is
    // ignored.
    if (!track || track->GetRect().width <= 0) return std::nullopt;

    const std::optional<Vector2> point = ScreenPointToLocalPoint(*track, event.position, event.pressEventCamera);
    if (!point) return std::nullopt;
    // On a track from -100 to 100, a point at 50 gives 150 / 200 = 0.75.
    return (point->x - track->GetRect().x) / track->GetRect().width;
}

void Slider::ShowValue() {
    if (fillRect) AnchorBetween(*fillRect, 0, Share());
    if (handleRect) AnchorBetween(*handleRect, Share(), Share());
}

}  // namespace vantro
