// One line of text that the player types. A click begins the editing and places the caret; Enter, or a press anywhere
// else, ends it. The caret, the keys that edit and the limit go by whole characters as a reader sees them: an emoji
// with its skin tone, a flag, a letter with its marks.
//
// The text component fills a parent that masks it, and slides within that to keep the caret in view. The caret is a
// child of the text component.
#pragma once

#include <string>

#include "engine/input/input.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/text/text.h"

namespace vantro {

class TextField : public Selectable, public PointerClickHandler {
public:
    static void Describe(Description<TextField>& type);

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;  // Shown while the text is empty.
    Ref<Graphic> caret;
    int characterLimit = 0;  // Of whole characters; 0 for none.

    Event<const std::string&> onValueChanged;  // Also when code sets the text.
    Event<const std::string&> onEndEdit;

    std::string GetText() const;
    // Without control characters, and cut to the limit.
    void SetText(const std::string& text);

    // Only one field at a time is.
    bool IsFocused() const;
    void Focus();
    void EndEdit();

    void OnPointerClick(PointerEventData& event) override;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    bool WasPressedElsewhere() const;
    void TakeTyping();
    void Edit(EditKey key);
    // As much of `typed` as the limit lets in, without its controls.
    void Insert(std::u32string_view typed);
    // The bounds of the characters next to the caret.
    size_t BoundBefore() const;
    size_t BoundAfter() const;
    size_t BoundToThe(bool left) const;
    size_t GapNearestTo(float x) const;
    void Announce(const std::u32string& before);
    void ShowText();
    void BlinkCaret();

    std::u32string characters_;
    size_t caretIndex_ = 0;  // How many code points lie before the caret: always between two characters.
    double blinkStart_ = 0;
};

}  // namespace vantro
