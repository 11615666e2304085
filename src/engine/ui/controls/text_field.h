// One line of text that the player types. A click begins the editing and places the caret; a drag across the text
// selects from where it went down to where it is; Enter, or a press anywhere else, ends it. The caret, the selection,
// the keys that edit and the limit go by whole characters as a reader sees them: an emoji with its skin tone, a flag,
// a letter with its marks. Shift with an arrow, Home or End takes the selection along; with a selection, Backspace or
// Delete removes it, typing replaces it and a plain arrow goes to its side. An arrow goes to the nearest place on its
// side of the screen, so that it walks across text of both directions; the highlight is a box over each stretch of the
// selection that lies side by side on the screen.
//
// The text component fills a parent that masks it, and slides within that to keep the caret in view. The caret is a
// child of the text component; the highlight, drawn behind the selected characters, is a sibling before it.
#pragma once

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/text/text.h"

namespace vantro {

class TextField : public Selectable, public PointerClickHandler, public BeginDragHandler, public DragHandler {
public:
    static void Describe(Description<TextField>& type);

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;  // Shown while the text is empty.
    Ref<Graphic> caret;
    Ref<Graphic> highlight;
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
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;

protected:
    void DoStateTransition(SelectionState state, bool instant) override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    bool WasPressedElsewhere() const;
    void TakeTyping();
    void Edit(const Keystroke& keystroke);
    // In place of the selection, as much of `typed` as the limit lets in, without its controls.
    void Insert(std::u32string_view typed);
    bool HasSelection() const { return anchorIndex_ != caretIndex_; }
    void RemoveSelection();
    // The bounds of the characters next to the caret.
    size_t BoundBefore() const;
    size_t BoundAfter() const;
    size_t ToThe(bool left, size_t one, size_t other) const;
    size_t NextPlace(bool left) const;
    size_t GapAt(Vector2 screenPoint, const PointerEventData& event) const;
    void Announce(const std::u32string& before);
    void ShowText();
    void ShowHighlight();
    void BlinkCaret();

    std::u32string characters_;
    // How many code points lie before the caret, and before the selection's other end: always between two characters.
    size_t caretIndex_ = 0;
    size_t anchorIndex_ = 0;
    double blinkStart_ = 0;
    std::vector<Ref<Graphic>> moreHighlights_;  // Copies of the highlight, for a selection that mixed directions part.
};

}  // namespace vantro
