/*
 * Puts the colour of the button's state on a text that is looked up on waking.
 */
#include "activities/widgets/color_text_button.h"

#include <algorithm>

namespace vantro {

void ColorTextButton::Describe(Description<ColorTextButton>& type) {
    type.Name("ColorTextButton").Base<Button>().Native();
    type.Field("text", &ColorTextButton::text);
}

void ColorTextButton::Awake() {
    Button::Awake();
    const std::vector<Text*> labels = GetGameObject().GetComponentsInChildren<Text>();
    const auto label = std::ranges::find(labels, "Text", &Text::Name);
    // Without a match, a text set beforehand stays.
    if (label != labels.end()) text = *label;
}

// The base is not called, and the colour changes at once whatever the flag says.
void ColorTextButton::DoStateTransition(SelectionState state, bool) {
    if (text) text->SetColor(Colors().Of(state));
}

}  // namespace vantro
