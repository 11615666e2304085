#include "engine/ui/controls/text_field.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/clock.h"
#include "engine/base/encoding.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/scene/singleton.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/rect/screen_points.h"

namespace vantro {
namespace {

constexpr double blinkPeriod = 1;

Ref<TextField>& FocusedField() {
    return Singleton<TextField>::Current();
}

}  // namespace

void TextField::Describe(Description<TextField>& type) {
    type.Name("VantroEngine.TextField").Base<Selectable>();
    type.Field("textComponent", &TextField::textComponent);
    type.Field("placeholder", &TextField::placeholder);
    type.Field("caret", &TextField::caret);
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
    caretIndex_ = 0;
    for (const char32_t character : DecodeUtf8(text)) Insert(character);
    Announce(before);
}

bool TextField::IsFocused() const {
    return FocusedField() == this;
}

void TextField::Focus() {
    if (IsFocused() || !IsInteractable()) return;
    if (FocusedField()) FocusedField()->EndEdit();
    FocusedField() = this;
    caretIndex_ = characters_.size();
    ShowText();
}

void TextField::EndEdit() {
    if (!IsFocused()) return;
    FocusedField() = nullptr;
    ShowText();
    onEndEdit.Raise(GetText());
}

void TextField::OnPointerClick(PointerEventData& event) {
    if (!Accepts(event) || !textComponent) return;
    // Before the focus slides the text.
    const auto point =
        ScreenPointToLocalPoint(textComponent->GetRectTransform(), event.position, event.pressEventCamera);
    const size_t gap = point ? GapNearestTo(point->x) : characters_.size();
    Focus();
    caretIndex_ = std::min(gap, characters_.size());
    ShowText();
}

void TextField::OnEnable() {
    Selectable::OnEnable();
    ShowText();
}

void TextField::Update() {
    Selectable::Update();
    if (!IsFocused()) return;
    TakeTyping();
    if (!IsInteractable() || WasPressedElsewhere()) EndEdit();
    BlinkCaret();
}

void TextField::OnDisable() {
    Selectable::OnDisable();
    EndEdit();
}

bool TextField::WasPressedElsewhere() const {
    Canvas* canvas = Canvas::Of(GetGameObject());
    const Camera* camera = canvas ? canvas->EventCamera() : nullptr;
    return std::ranges::any_of(Service<Input>().Fingers(), [&](const Finger& finger) {
        return finger.WentDown() && !ContainsScreenPoint(GetRectTransform(), finger.position, camera);
    });
}

void TextField::TakeTyping() {
    const std::string& typed = Service<Input>().TypedText();
    if (typed.empty()) return;

    const size_t enter = typed.find('\n');
    const std::u32string before = characters_;
    for (const char32_t key : DecodeUtf8(typed.substr(0, enter))) {
        if (key != U'\b') {
            Insert(key);
        } else if (caretIndex_ > 0) {
            characters_.erase(--caretIndex_, 1);
        }
    }
    Announce(before);
    if (enter != std::string::npos) EndEdit();
}

void TextField::Insert(char32_t character) {
    const bool isControl = character < U' ' || character == U'\x7F';
    const bool isFull = characterLimit > 0 && std::cmp_greater_equal(characters_.size(), characterLimit);
    if (!isControl && !isFull) characters_.insert(caretIndex_++, 1, character);
}

// The count of characters whose middle lies left of `x`.
size_t TextField::GapNearestTo(float x) const {
    size_t low = 0;
    for (size_t high = characters_.size(); low < high;) {
        const size_t index = (low + high) / 2;
        if ((textComponent->CaretRect(index).x + textComponent->CaretRect(index + 1).x) / 2 < x) {
            low = index + 1;
        } else {
            high = index;
        }
    }
    return low;
}

void TextField::Announce(const std::u32string& before) {
    ShowText();
    if (characters_ != before) onValueChanged.Raise(GetText());
}

void TextField::ShowText() {
    blinkStart_ = Service<Clock>().Realtime();
    BlinkCaret();
    if (placeholder) placeholder->SetEnabled(characters_.empty());
    if (!textComponent) return;

    textComponent->SetSupportRichText(false);
    textComponent->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    textComponent->SetText(GetText());

    RectTransform& line = textComponent->GetRectTransform();
    float hidden = 0;  // On the left.
    if (IsFocused() && caret) {
        RectTransform& mark = caret->GetRectTransform();
        const Vector2 place = textComponent->CaretRect(caretIndex_).Center();
        mark.SetLocalPosition({place, 0});
        hidden = std::max(place.x + mark.GetRect().width - line.GetRect().Max().x, 0.0f);
    }
    line.SetAnchoredPosition({-hidden, line.AnchoredPosition().y});
}

void TextField::BlinkCaret() {
    const bool lit = std::fmod(Service<Clock>().Realtime() - blinkStart_, blinkPeriod) < blinkPeriod / 2;
    if (caret) caret->CrossFadeAlpha(IsFocused() && lit ? 1 : 0, 0);
}

}  // namespace vantro
