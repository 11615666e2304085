// A control that reports clicks.
#pragma once

#include "engine/ui/controls/selectable.h"

namespace vantro {

class Button : public Selectable, public PointerClickHandler {
public:
    static void Describe(Description<Button>& type);

    Event<> onClick;

    void OnPointerClick(PointerEventData& event) override;
};

}  // namespace vantro
