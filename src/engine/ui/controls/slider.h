// A number that is chosen, or only shown, along a track from left to right. The fill and the handle each move within
// their own parent's rectangle.
#pragma once

#include "engine/ui/controls/selectable.h"

namespace vantro {

class Slider : public Selectable, public InitializeDragHandler, public DragHandler {
public:
    static void Describe(Description<Slider>& type);

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    float minValue = 0;
    float maxValue = 1;
    Event<float> onValueChanged;  // Also when code sets the value.

    float GetValue() const { return Allowed(value_); }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    void OnPointerDown(PointerEventData& event) override;
    void OnInitializePotentialDrag(PointerEventData& event) override { event.useDragThreshold = false; }
    void OnDrag(PointerEventData& event) override;

protected:
    void OnEnable() override;
    void LateUpdate() override { ShowValue(); }

private:
    float Allowed(float value) const;
    std::optional<float> ShareAt(const PointerEventData& event) const;
    float Share() const { return InverseLerp(minValue, maxValue, GetValue()); }
    void ShowValue();

    float value_ = 0;       // As it was set, so that the range may be given after it.
    float grabOffset_ = 0;  // The handle's share less the pointer's, when it was pressed off its centre.
};

}  // namespace vantro
