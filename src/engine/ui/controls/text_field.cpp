/*
 * Edits one line of text, held as code points, with a caret and an anchor that span the selection
 * between them. Typing and pointer events change these three, and ShowText then brings the text,
 * the caret, the sliding of the line and the highlight into step. Both indices are meant to lie on
 * bounds between whole characters, which may be several code points long. One focused field is
 * shared by all, and only that field takes typing. Carets are measured on the text component, so
 * it must show the current characters before anything is measured.
 */
#include "engine/ui/controls/text_field.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/base/clock.h"
#include "engine/base/encoding.h"
#include "engine/base/graphemes.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/singleton.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/rect/screen_points.h"

namespace vantro {
namespace {

constexpr double blinkPeriod = 1;

// Gives a reference, so that assigning to it moves the focus.
Ref<TextField>& FocusedField() {
    return Singleton<TextField>::Current();
}

}  // namespace

void TextField::Describe(Description<TextField>& type) {
    type.Name("VantroEngine.TextField").Base<Selectable>();
    type.Field("textComponent", &TextField::textComponent);
    type.Field("placeholder", &TextField::placeholder);
    type.Field("caret", &TextField::caret);
    type.Field("highlight", &TextField::highlight);
    type.Field("characterLimit", &TextField::characterLimit);
    type.Property("text", &TextField::GetText, &TextField::SetText).Stored();
    type.Property("isFocused", &TextField::IsFocused);
    type.Method("Focus", &TextField::Focus);
    type.Method("EndEdit", &TextField::EndEdit);
    type.Event("onValueChanged", &TextField::onValueChanged);
    type.Event("onEndEdit", &TextField::onEndEdit);
}

std::string TextField::GetText() const {
    return EncodeUtf8(characters_);
}

void TextField::SetText(const std::string& text) {
    const std::u32string before = std::exchange(characters_, {});
    caretIndex_ = anchorIndex_ = 0;
    // Goes through Insert, so that the limit and the ban on control characters hold for code as
    // well, and the caret ends after the text.
    Insert(DecodeUtf8(text));
    Announce(before);
}

bool TextField::IsFocused() const {
    return FocusedField() == this;
}

void TextField::Focus() {
    if (IsFocused() || !IsInteractable()) return;
    // The other field ends its edit, and raises its event, before this one has the focus.
    if (FocusedField()) FocusedField()->EndEdit();
    FocusedField() = this;
    caretIndex_ = anchorIndex_ = characters_.size();
    ShowText();
}

void TextField::EndEdit() {
    if (!IsFocused()) return;
    // The focus is given up before the event, so a listener that calls EndEdit again does nothing,
    // and one that focuses a field is not undone.
    FocusedField() = nullptr;
    anchorIndex_ = caretIndex_;
    ShowText();
    onEndEdit.Raise(GetText());
}

void TextField::OnPointerClick(PointerEventData& event) {
    // After a drag, what it selected stays.
    if (event.dragging || !Accepts(event) || !textComponent) return;
    // Before the focus slides the text.
    const size_t gap = GapAt(event.position, event);
    Focus();
    // Set after Focus, which puts the caret at the end.
    caretIndex_ = anchorIndex_ = gap;
    ShowText();
}

void TextField::OnBeginDrag(PointerEventData& event) {
    if (!Accepts(event) || !textComponent) return;
    // The selection starts where the pointer went down, not where the movement first counted as a
    // drag.
    const size_t from = GapAt(event.pressPosition, event);
    const size_t to = GapAt(event.position, event);
    Focus();
    anchorIndex_ = from;
    caretIndex_ = to;
    ShowText();
}

void TextField::OnDrag(PointerEventData& event) {
    if (!IsFocused() || !Accepts(event) || !textComponent) return;
    caretIndex_ = GapAt(event.position, event);
    ShowText();
}

// Pressed looks no more than pointed at: a darker field would hide what a drag selects.
void TextField::DoStateTransition(SelectionState state, bool instant) {
    Selectable::DoStateTransition(state == SelectionState::Pressed ? SelectionState::Highlighted : state, instant);
}

void TextField::OnEnable() {
    Selectable::OnEnable();
    ShowText();
}

void TextField::Update() {
    Selectable::Update();
    if (!IsFocused()) return;
    // Typing comes before the checks, so that keys from the frame of a press elsewhere still
    // count. If Return has already ended the edit, the EndEdit below does nothing.
    TakeTyping();
    if (!IsInteractable() || WasPressedElsewhere()) EndEdit();
    BlinkCaret();
}

void TextField::OnDisable() {
    Selectable::OnDisable();
    // Giving up the focus here also raises onEndEdit, so a field that is switched off while in use
    // still reports its text.
    EndEdit();
}

bool TextField::WasPressedElsewhere() const {
    Canvas* canvas = Canvas::Of(GetGameObject());
    const Camera* camera = canvas ? canvas->EventCamera() : nullptr;
    // Only a finger that went down in this frame counts, so a drag that began inside may leave the
    // field.
    return std::ranges::any_of(Service<Input>().Fingers(), [&](const Finger& finger) {
        return finger.WentDown() && !ContainsScreenPoint(GetRectTransform(), finger.position, camera);
    });
}

void TextField::TakeTyping() {
    // Without this, Announce would run ShowText every frame and restart the blink, and the caret
    // would never go dark.
    if (Service<Input>().Typing().empty()) return;
    const std::u32string before = characters_;
    bool entered = false;
    for (const Keystroke& keystroke : Service<Input>().Typing()) {
        entered = keystroke.key == EditKey::Return;
        // Keystrokes after Return in the same frame are dropped.
        if (entered) break;
        if (keystroke.key) {
            Edit(keystroke);
        } else {
            Insert(DecodeUtf8(keystroke.text));
        }
    }
    // One report for the whole frame: a letter typed and deleted within it raises nothing. It
    // comes before EndEdit, so listeners hear of the change before the end.
    Announce(before);
    if (entered) EndEdit();
}

void TextField::Edit(const Keystroke& keystroke) {
    switch (*keystroke.key) {
        case EditKey::Backspace:
            // With nothing selected, the character before the caret becomes the selection, and one
            // removal serves both cases. At the start of the text that selection is empty.
            if (!HasSelection()) anchorIndex_ = BoundBefore();
            RemoveSelection();
            return;
        case EditKey::Delete:
            if (!HasSelection()) anchorIndex_ = BoundAfter();
            RemoveSelection();
            return;
        case EditKey::Left:
        case EditKey::Right: {
            const bool left = keystroke.key == EditKey::Left;
            // Where the characters stand now, after what this frame typed.
            ShowText();
            // Without shift, an arrow first collapses a selection to its end on that side;
            // otherwise it takes one step.
            caretIndex_ = HasSelection() && !keystroke.shift ? ToThe(left, anchorIndex_, caretIndex_) : NextPlace(left);
            break;
        }
        case EditKey::Home:
            caretIndex_ = 0;
            break;
        case EditKey::End:
            caretIndex_ = characters_.size();
            break;
        case EditKey::Return:
            break;
    }
    // With shift the anchor stays behind, and so the selection grows or shrinks.
    if (!keystroke.shift) anchorIndex_ = caretIndex_;
}

void TextField::Insert(std::u32string_view typed) {
    std::u32string text;
    for (const char32_t character : typed) {
        // Drops line breaks and tabs too, which keeps the text on one line.
        if (character >= U' ' && character != U'\x7F') text += character;
    }
    // Input made up of control characters alone leaves the selection in place.
    if (text.empty()) return;
    RemoveSelection();
    // What is typed may join the character before it, as a skin tone joins its emoji, and so take no room.
    for (; !text.empty(); text.pop_back()) {
        // Tries all of the text, then drops code points from its end until it fits. With a limit
        // of 5 and 3 characters present, "abcd" is cut to "ab".
        std::u32string longer = characters_;
        longer.insert(caretIndex_, text);
        // The bounds include both ends, so there is one more of them than characters. A limit of 0
        // or less means none.
        if (characterLimit <= 0 || std::cmp_less_equal(CharacterBounds(longer).size() - 1, characterLimit)) {
            characters_ = std::move(longer);
            caretIndex_ += text.size();
            // A mark typed before the first character makes one with it.
            if (!std::ranges::binary_search(CharacterBounds(characters_), caretIndex_)) caretIndex_ = BoundAfter();
            anchorIndex_ = caretIndex_;
            return;
        }
    }
}

void TextField::RemoveSelection() {
    // `minmax` gives references to the two members, not copies, so the erase must come before they
    // are assigned.
    const auto [from, to] = std::minmax(anchorIndex_, caretIndex_);
    characters_.erase(from, to - from);
    caretIndex_ = anchorIndex_ = from;
}

size_t TextField::BoundBefore() const {
    const std::vector<size_t> bounds = CharacterBounds(characters_);
    // With bounds 0, 1 and 3, a caret at 3 gives 1. At 0 the search is for 1 instead, so that
    // there is still a bound to step back to, and the result is 0.
    return *std::prev(std::ranges::lower_bound(bounds, std::max<size_t>(caretIndex_, 1)));
}

size_t TextField::BoundAfter() const {
    const std::vector<size_t> bounds = CharacterBounds(characters_);
    const auto after = std::ranges::upper_bound(bounds, caretIndex_);
    return after == bounds.end() ? characters_.size() : *after;
}

// Of two bounds, the one that the screen shows on that side; the earlier comes first in the text. In Arabic or Hebrew
// the later is on the left.
size_t TextField::ToThe(bool left, size_t one, size_t other) const {
    const auto [earlier, later] = std::minmax(one, other);
    if (!textComponent) return left ? earlier : later;
    const bool earlierIsLeft = textComponent->CaretRect(earlier).x <= textComponent->CaretRect(later).x;
    // In Hebrew the earlier bound may stand at 80 and the later at 20; earlierIsLeft is then
    // false, and the left side gives the later.
    return left == earlierIsLeft ? earlier : later;
}

// The bound whose caret lies nearest on that side of the screen, the nearest in the text of those that share its place;
// the caret's own where none does. So the arrows walk across text of both directions, each place once.
size_t TextField::NextPlace(bool left) const {
    if (!textComponent) return left ? BoundBefore() : BoundAfter();
    constexpr float samePlace = 0.01f;
    const float from = textComponent->CaretRect(caretIndex_).x;
    const auto textDistance = [&](size_t bound) { return std::max(bound, caretIndex_) - std::min(bound, caretIndex_); };
    size_t next = caretIndex_;
    float nearest = std::numeric_limits<float>::infinity();
    for (const size_t bound : CharacterBounds(characters_)) {
        const float x = textComponent->CaretRect(bound).x;
        const float step = left ? from - x : x - from;
        // Skips bounds on the other side or at the caret's own place, and those clearly farther
        // than the best so far. From 30 to the left, carets at 0, 10 and 20 are 30, 20 and 10
        // away, and 20 wins.
        if (step < samePlace || step > nearest + samePlace) continue;
        if (step < nearest - samePlace || textDistance(bound) < textDistance(next)) {
            next = bound;
            // Keeps the smaller step, so that a run of near ties cannot creep away from the
            // nearest place.
            nearest = std::min(nearest, step);
        }
    }
    return next;
}

// The bound between characters whose caret lies nearest to the point, across the line.
size_t TextField::GapAt(Vector2 screenPoint, const PointerEventData& event) const {
    const auto point = ScreenPointToLocalPoint(textComponent->GetRectTransform(), screenPoint, event.pressEventCamera);
    // Where the screen point does not meet the text's plane, the end of the text is taken.
    if (!point) return characters_.size();
    const std::vector<size_t> bounds = CharacterBounds(characters_);
    return *std::ranges::min_element(
        bounds, {}, [&](size_t bound) { return std::abs(textComponent->CaretRect(bound).x - point->x); });
}

void TextField::Announce(const std::u32string& before) {
    // Runs even if the text is the same, since the caret may have moved, and before the event, so
    // listeners find the field up to date.
    ShowText();
    if (characters_ != before) onValueChanged.Raise(GetText());
}

void TextField::ShowText() {
    // Restarts the blink, so the caret is lit right after each change and does not vanish while
    // one types.
    blinkStart_ = Service<Clock>().Realtime();
    BlinkCaret();
    if (placeholder) placeholder->SetEnabled(characters_.empty());
    if (!textComponent) return;

    // Typed tags stay visible as plain characters, in keeping with the indices that the caret
    // uses.
    textComponent->SetSupportRichText(false);
    textComponent->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    // Has to come before the CaretRect calls below, which measure this text.
    textComponent->SetText(GetText());

    RectTransform& line = textComponent->GetRectTransform();
    float hidden = 0;  // On the left; on the right where it is less than 0, as for right-to-left text.
    if (IsFocused() && caret) {
        RectTransform& mark = caret->GetRectTransform();
        const Vector2 place = textComponent->CaretRect(caretIndex_).Center();
        // The place is in the text's own space and is used unconverted, unlike that of the
        // highlight boxes.
        mark.SetLocalPosition({place, 0});
        // The caret keeps clear of the edge that the line runs to.
        const bool rightToLeft = textComponent->CaretRect(0).x > textComponent->CaretRect(characters_.size()).x;
        const float width = mark.GetRect().width;
        const float leftMargin = rightToLeft ? width : 0;
        const Rect shown = line.GetRect();
        // With 0 to 200 shown and a caret 2 wide, a left-to-right caret at 230 hides 32, and the
        // line moves left by that much. In right-to-left text a caret at -30 gives -32, and the
        // line moves right.
        hidden = std::max(place.x + width - leftMargin - shown.Max().x, 0.0f) +
                 std::min(place.x - leftMargin - shown.x, 0.0f);
    }
    // Without the focus nothing is hidden, and the line returns to its start.
    line.SetAnchoredPosition({-hidden, line.AnchoredPosition().y});
    ShowHighlight();
}

// A box over each stretch of the selection that lies side by side: mixed directions part it.
void TextField::ShowHighlight() {
    if (!highlight) return;
    const auto [from, to] = std::minmax(anchorIndex_, caretIndex_);
    const bool shown = IsFocused() && HasSelection() && textComponent;
    const std::vector<Rect> boxes = shown ? textComponent->CharacterBoxes(from, to) : std::vector<Rect>();
    // The highlight itself is the first box, so three boxes need two copies. Copies are kept for
    // later selections and only switched off when there are too many.
    while (moreHighlights_.size() + 1 < boxes.size()) {
        GameObject& copy = Instantiate(highlight->GetGameObject(), highlight->GetTransform().Parent());
        // Right after the original among its siblings, so that a copy is drawn at the same depth
        // as the highlight.
        copy.GetTransform().SetSiblingIndex(highlight->GetTransform().SiblingIndex() + 1);
        moreHighlights_.push_back(copy.GetComponent<Graphic>());
    }
    for (size_t i = 0; i <= moreHighlights_.size(); ++i) {
        Graphic* box = i == 0 ? highlight.Get() : moreHighlights_[i - 1].Get();
        if (!box) continue;
        box->SetEnabled(i < boxes.size());
        if (i >= boxes.size()) continue;
        RectTransform& mark = box->GetRectTransform();
        const Vector3 middle = textComponent->GetTransform().TransformPoint({boxes[i].Center(), 0});
        mark.SetSizeDelta(boxes[i].Size());
        // The box is measured in the text's space and placed in its parent's, so it goes by way of
        // world space.
        mark.SetLocalPosition(mark.Parent()->InverseTransformPoint(middle));
    }
}

void TextField::BlinkCaret() {
    // Lit for the first half of each period, counted from the last change.
    const bool lit = std::fmod(Service<Clock>().Realtime() - blinkStart_, blinkPeriod) < blinkPeriod / 2;
    if (caret) caret->CrossFadeAlpha(IsFocused() && lit ? 1 : 0, 0);
}

}  // namespace vantro
