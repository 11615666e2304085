// A button that shows its state in the colour of its label, and leaves its own graphic as it is.
#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"

namespace vantro {

class ColorTextButton : public Button {
public:
    static void Describe(Description<ColorTextButton>& type);

    Ref<Text> text;  // On waking: that of its first active descendant named "Text".

protected:
    void Awake() override;
    void DoStateTransition(SelectionState state, bool instant) override;
};

}  // namespace vantro
