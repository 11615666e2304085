// A control that each click turns on or off.
#pragma once

#include "engine/ui/controls/selectable.h"

namespace vantro {

class Toggle : public Selectable, public PointerClickHandler {
public:
    static void Describe(Description<Toggle>& type);

    Ref<Graphic> graphic;        // The mark that shows while it is on.
    Event<bool> onValueChanged;  // Also when code changes it.

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);

    void OnPointerClick(PointerEventData& event) override;

protected:
    void OnEnable() override;

private:
    void ShowMark(float seconds);

    bool isOn_ = false;
};

}  // namespace vantro
