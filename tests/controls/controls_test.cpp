#include "engine/base/encoding.h"
#include "engine/base/graphemes.h"
#include "engine/graphics/sprite_tweens.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/tween/ui_tweens.h"
#include "pointer_test.h"

namespace vantro {
namespace {

using ControlsTest = PointerTest;

TEST_F(ControlsTest, AButtonShowsItsStateAndClicksOnlyWhileInteractable) {
    GameObject& dialog = Panel("Dialog", {0, 0, 300, 300});
    auto& button = Panel("Button", {0, 0, 100, 100}, &dialog).AddComponent<Button>();
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });
    const ColorBlock colors = button.Colors();
    const auto settledTint = [&] {
        StepSeconds(0.2);
        return ToColor32(button.targetGraphic->GetRenderer().tint);
    };

    input.ReportMouse(Vector2(50, 50));
    EXPECT_EQ(settledTint(), ToColor32(colors.highlightedColor));
    input.ReportMouse(std::nullopt);
    Down({50, 50});
    EXPECT_EQ(settledTint(), ToColor32(colors.pressedColor));
    dialog.SetActive(false);
    Up({50, 50});
    dialog.SetActive(true);
    EXPECT_EQ(settledTint(), ToColor32(colors.normalColor));

    for (bool* interactable : {&button.interactable, &dialog.AddComponent<CanvasGroup>().interactable}) {
        *interactable = false;
        EXPECT_EQ(settledTint(), ToColor32(colors.disabledColor));
        Tap({50, 50});
        *interactable = true;
    }
    EXPECT_EQ(clicks, 0);
    Tap({50, 50});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AToggleReportsChangesAndShowsItsMark) {
    auto& toggle = Panel("Toggle", {0, 0, 100, 100}).AddComponent<Toggle>();
    toggle.graphic = Panel("Mark", {0, 0, 100, 100}, &toggle.GetGameObject()).GetComponent<Graphic>();
    std::vector<bool> changes;
    toggle.onValueChanged.Add([&](bool on) { changes.push_back(on); });

    Tap({50, 50});
    toggle.SetIsOn(true);
    Tap({50, 50});
    StepSeconds(0.2);
    EXPECT_EQ(toggle.graphic->GetRenderer().tint.a, 0);
    toggle.SetIsOn(true);
    StepSeconds(0.2);
    EXPECT_EQ(toggle.graphic->GetRenderer().tint.a, 1);
    EXPECT_THAT(changes, ElementsAre(true, false, true));
}

TEST_F(ControlsTest, ASliderJumpsToAPressOnItsTrackButNotOnItsHandle) {
    auto& slider = Panel("Slider", {100, 0, 200, 40}).AddComponent<Slider>();
    slider.handleRect = Panel("Handle", {-20, 0, 40, 40}, &slider.GetGameObject()).GetComponent<RectTransform>();
    slider.maxValue = 100;
    std::vector<float> changes;
    slider.onValueChanged.Add([&](float value) { changes.push_back(value); });

    Tap({200, 20});
    EXPECT_EQ(slider.handleRect->Position().x, 200);
    Down({215, 20});
    Move({219, 20});
    Move({500, 300});
    Up({520, 300});
    slider.SetValue(NAN);
    slider.SetValue(-5);
    slider.interactable = false;
    Swipe({200, 20}, {250, 20});
    EXPECT_THAT(changes, ElementsAre(50, testing::FloatEq(52), 100, 0));
}

TEST_F(ControlsTest, TweensReachGraphicsGroupsAndSprites) {
    auto& image = Panel("Bar", {0, 0, 100, 100}).RequireComponent<Image>();
    auto& group = image.GetGameObject().AddComponent<CanvasGroup>();
    TweenColor(image, {1, 0, 0, 1}, 0.25f);
    TweenFade(image, 0, 0.5f).SetEase(Ease::Linear);
    TweenFill(image, 0, 0.5f);
    TweenFade(group, 0, 0.5f);
    auto& sprite = Spawn<SpriteRenderer>();
    TweenFade(sprite, 0, 0.5f);
    Step(1, 0.25);
    KillTweens(image);
    Step(1, 0.25);
    EXPECT_EQ(image.GetColor(), (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(image.FillAmount(), 0.25f);
    EXPECT_EQ(group.alpha, 0);
    EXPECT_EQ(sprite.color, Color::white.WithAlpha(0));
}

class TextFieldTest : public PointerTest {
protected:
    TextFieldTest() {
        field.textComponent = &Spawn<Text>("Text", &field.GetTransform());
        field.textComponent->GetRectTransform().SetSizeDelta({300, 60});
        field.placeholder = &Spawn<Text>("Placeholder", &field.GetTransform());
        field.caret = Panel("Caret", {0, 0, 2, 40}, &field.textComponent->GetGameObject()).GetComponent<Graphic>();
        field.highlight = Panel("Highlight", {}, &field.GetGameObject()).GetComponent<Graphic>();
        field.onEndEdit.Add([this](const std::string& text) { finished.push_back(text); });
    }
    // Before the list of finished texts goes.
    ~TextFieldTest() override { field.EndEdit(); }

    void Type(std::string_view keys) {
        input.ReportText(keys);
        Step();
    }
    void Press(std::initializer_list<EditKey> keys, bool shift = false) {
        for (const EditKey key : keys) input.ReportEditKey(key, shift);
        Step();
    }
    // Where the caret before that character stands on the screen.
    float ScreenX(size_t characterIndex) const {
        const Text& text = *field.textComponent;
        return text.GetTransform().TransformPoint({text.CaretRect(characterIndex).Center(), 0}).x;
    }

    std::vector<std::string> finished;
    TextField& field = Panel("Field", {0, 0, 300, 60}).AddComponent<TextField>();
};

TEST_F(TextFieldTest, TakesWholeCharactersWhileFocused) {
    field.characterLimit = 5;
    Type("lost");
    Tap({250, 30});
    EXPECT_TRUE(field.placeholder->IsEnabled());
    Type("\bGo\t史莱\b姆!!!\nlost");
    EXPECT_FALSE(field.placeholder->IsEnabled());
    EXPECT_EQ(field.textComponent->GetText(), "Go史姆!");

    Tap({field.textComponent->GetTransform().TransformPoint({field.textComponent->CaretRect(2).Min(), 0}).x + 3, 30});
    Type("\bu");
    Tap({400, 400});
    Type("lost");
    EXPECT_THAT(finished, ElementsAre("Go史姆!", "Gu史姆!"));
}

// A skin tone, the second letter of a flag or a mark joins the character before it, takes no room of the limit and
// is edited with it.
TEST_F(TextFieldTest, EditsAndCountsWholeCharacters) {
    const auto press = [this](std::initializer_list<EditKey> keys) {
        for (const EditKey key : keys) input.ReportEditKey(key);
        Step();
    };
    field.characterLimit = 4;
    Tap({250, 30});
    Type("e\u0301\U0001F1EB\U0001F1F7\u1112\u1161\u11AB\U0001F44D");
    Type("\U0001F3FDx");
    EXPECT_EQ(field.GetText(), "e\u0301\U0001F1EB\U0001F1F7\u1112\u1161\u11AB\U0001F44D\U0001F3FD");
    press({EditKey::Backspace, EditKey::Left});
    EXPECT_EQ(field.GetText(), "e\u0301\U0001F1EB\U0001F1F7\u1112\u1161\u11AB");
    Type("!");
    EXPECT_EQ(field.GetText(), "e\u0301\U0001F1EB\U0001F1F7!\u1112\u1161\u11AB");
    press({EditKey::Home, EditKey::Right, EditKey::Delete, EditKey::End, EditKey::Left, EditKey::Backspace});
    EXPECT_EQ(field.GetText(), "e\u0301\u1112\u1161\u11AB");

    // Arabic is read from the right: Left goes on to its next letter.
    field.SetText("\u0633\u0644\u0627\u0645");
    press({EditKey::Home, EditKey::Left, EditKey::Left, EditKey::Backspace, EditKey::End, EditKey::Right,
           EditKey::Backspace});
    EXPECT_EQ(field.GetText(), "\u0633\u0645");

    field.SetText("\U0001F468\u200D\U0001F469\u200D\U0001F467 1\uFE0F\u20E3\n\u0627\u0644\u0623\U0001F600");
    EXPECT_EQ(field.GetText(), "\U0001F468\u200D\U0001F469\u200D\U0001F467 1\uFE0F\u20E3\u0627");
    // Before the list of finished texts goes.
    field.EndEdit();
}

// Selected by Shift with the arrows or by a drag, a whole first character is replaced or removed, and the highlight
// covers it. Arabic begins on the right.
TEST_F(TextFieldTest, SelectsWholeCharacters) {
    const struct {
        std::string text;
        size_t first;  // Code points of its first character.
        bool fromTheRight;
    } cases[] = {
        {"\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA", 2, false},
        {"\U0001F44D\U0001F3FD\U0001F44B\U0001F3FF", 2, false},
        {"\U0001F468\u200D\U0001F469\u200D\U0001F467\U0001F600", 5, false},
        {"z\u0337\u0301a\u0335l", 3, false},
        {"\u1109\u1173\u11AF\u1105\u1161", 3, false},
        {"\u0915\u094D\u0937\u0936\u094D\u0930\u0940", 3, false},  // conjuncts
        {"\u0633\u0644\u0627\u0645", 1, true},
    };
    for (const auto& [text, first, fromTheRight] : cases) {
        SCOPED_TRACE(text);
        const std::string rest = text.substr(EncodeUtf8(DecodeUtf8(text).substr(0, first)).size());
        const EditKey onward = fromTheRight ? EditKey::Left : EditKey::Right;
        const EditKey back = fromTheRight ? EditKey::Right : EditKey::Left;
        field.characterLimit = static_cast<int>(CharacterBounds(DecodeUtf8(text)).size());  // One more than it has.
        Tap({250, 30});
        field.SetText(text);

        Press({EditKey::Home});
        Press({onward}, true);
        ASSERT_TRUE(field.highlight->IsEnabled());
        EXPECT_NEAR(field.highlight->GetRectTransform().GetRect().width, std::abs(ScreenX(first) - ScreenX(0)), 0.5f);
        EXPECT_NEAR(field.highlight->GetTransform().Position().x, (ScreenX(first) + ScreenX(0)) / 2, 0.5f);
        // A plain arrow goes to the selection's side, either way; what is typed then replaces nothing.
        Press({onward});
        Type("!");
        EXPECT_EQ(field.GetText(), text.substr(0, text.size() - rest.size()) + "!" + rest);
        Press({EditKey::Backspace, EditKey::Home});
        Press({onward}, true);
        Press({back});
        EXPECT_FALSE(field.highlight->IsEnabled());
        Type("!");
        EXPECT_EQ(field.GetText(), "!" + text);
        // At the limit, what is typed still replaces a selection.
        Press({onward}, true);
        Type("?");
        EXPECT_EQ(field.GetText(), "!?" + rest);
        Press({EditKey::End}, true);
        Press({EditKey::Delete});
        EXPECT_EQ(field.GetText(), "!?");

        field.SetText(text);
        field.EndEdit();
        EXPECT_FALSE(field.highlight->IsEnabled());
        // From just within the field's edge.
        Drag({Lerp(ScreenX(0), ScreenX(first), 0.1f), 30}, {ScreenX(first), 30});
        Up({ScreenX(first), 30});
        EXPECT_TRUE(field.highlight->IsEnabled());
        Press({EditKey::Backspace});
        EXPECT_EQ(field.GetText(), rest);
        field.EndEdit();
    }
}

// In text of both directions, each arrow goes to the nearest place on its side of the screen: from one end of the line
// to the other, every place once.
TEST_F(TextFieldTest, ArrowsWalkAcrossBothDirections) {
    const auto caretX = [this] { return field.caret->GetTransform().Position().x; };
    Tap({250, 30});
    for (const char* text : {"abc שלום 12", "שלום abc 12", "a سلام 12 b", "سلام ab 12"}) {
        SCOPED_TRACE(text);
        field.SetText(text);
        std::vector<float> places;
        for (const size_t bound : CharacterBounds(DecodeUtf8(text))) places.push_back(ScreenX(bound));
        std::ranges::sort(places);
        places.erase(std::unique(places.begin(), places.end(), [](float a, float b) { return b - a < 0.5f; }),
                     places.end());

        Press({EditKey::Home});
        if (caretX() < places.back() - 0.5f) Press({EditKey::End});
        ASSERT_NEAR(caretX(), places.back(), 0.5f);
        for (size_t place = places.size() - 1; place-- > 0;) {
            Press({EditKey::Left});
            EXPECT_NEAR(caretX(), places[place], 0.5f) << place;
        }
        Press({EditKey::Left});
        EXPECT_NEAR(caretX(), places.front(), 0.5f);
        for (size_t place = 1; place < places.size(); ++place) {
            Press({EditKey::Right});
            EXPECT_NEAR(caretX(), places[place], 0.5f) << place;
        }
    }
}

// A selection that runs into text of the other direction lies in several stretches on the screen: the highlight covers
// what typing would replace, and nothing else. A drag does not darken the field over it.
TEST_F(TextFieldTest, TheHighlightCoversWhatWillBeReplaced) {
    const std::u32string text = U"abc \u05E9\u05DC\u05D5\u05DD 12";
    Tap({250, 30});
    field.SetText(EncodeUtf8(text));
    field.EndEdit();
    Drag({ScreenX(2), 30}, {ScreenX(6), 30});
    EXPECT_GT(field.GetGameObject().GetComponent<Graphic>()->GetRenderer().tint.r, 0.9f);
    Up({ScreenX(6), 30});

    std::vector<std::pair<float, float>> boxes;  // From left to right on the screen.
    for (const Transform* child : field.GetTransform().Children()) {
        const auto* box = child->GetGameObject().GetComponent<Graphic>();
        if (!child->GetGameObject().Name().starts_with("Highlight") || !box->IsEnabled()) continue;
        const float half = box->GetRectTransform().GetRect().width / 2;
        boxes.emplace_back(child->Position().x - half, child->Position().x + half);
    }
    EXPECT_EQ(boxes.size(), 2);
    const Text& shown = *field.textComponent;
    for (size_t i = 0; i < text.size(); ++i) {
        const float middle = shown.GetTransform().TransformPoint({shown.CharacterBoxes(i, i + 1).at(0).Center(), 0}).x;
        const bool covered =
            std::ranges::any_of(boxes, [&](const auto& box) { return box.first < middle && middle < box.second; });
        EXPECT_EQ(covered, i >= 2 && i < 6) << i;
    }
    Type("#");
    EXPECT_EQ(field.GetText(), "ab#\u05D5\u05DD 12");
}

// Right-to-left text slides the other way to keep the caret in view.
TEST_F(TextFieldTest, KeepsTheCaretInViewInRightToLeftText) {
    Tap({250, 30});
    for (const char* letter : {"\u05E9", "\u0633"}) {
        std::string text;
        for (int i = 0; i < 20; ++i) text += letter;
        field.SetText(text);
        for (const EditKey end : {EditKey::End, EditKey::Home}) {
            Press({end});
            EXPECT_GE(field.caret->GetTransform().Position().x, -1) << letter;
            EXPECT_LE(field.caret->GetTransform().Position().x, 301) << letter;
        }
    }
}

// A caret between the characters that one glyph draws, as lam and alef, stands within it.
TEST_F(TextFieldTest, ACaretInALigatureStandsWithinIt) {
    Tap({250, 30});
    field.SetText("\u0633\u0644\u0627\u0645");
    Press({EditKey::End});
    float before = field.caret->GetTransform().Position().x;
    for (int press = 0; press < 4; ++press) {
        Press({EditKey::Right});
        const float x = field.caret->GetTransform().Position().x;
        EXPECT_GT(x, before + 3) << press;
        before = x;
    }
    EXPECT_NEAR(ScreenX(2), (ScreenX(1) + ScreenX(3)) / 2, 3);
}

// What is typed before a character may make one with it; the caret then goes past the whole.
TEST_F(TextFieldTest, TypingThatJoinsTheNextCharacterLeavesTheCaretAfterIt) {
    const struct {
        const char *text, *typed, *then;
    } cases[] = {
        {"\u0301x", "e", "e\u0301!x"},                            // a letter before a lone mark
        {"\U0001F1F7x", "\U0001F1EB", "\U0001F1EB\U0001F1F7!x"},  // a flag's first letter
        {"\u0937x", "\u0915\u094D", "\u0915\u094D\u0937!x"},      // a consonant and virama
    };
    Tap({250, 30});
    for (const auto& [text, typed, then] : cases) {
        field.SetText(text);
        Press({EditKey::Home});
        Type(typed);
        Type("!");
        EXPECT_EQ(field.GetText(), then) << text;
    }
}

TEST_F(TextFieldTest, KeepsTheBlinkingCaretInView) {
    Tap({250, 30});
    Type("A name far too long for so small a field");
    EXPECT_NEAR(field.caret->GetTransform().Position().x, 298, 1);
    EXPECT_EQ(field.caret->GetRenderer().tint.a, 1);
    StepSeconds(0.6);
    EXPECT_EQ(field.caret->GetRenderer().tint.a, 0);

    field.GetGameObject().SetActive(false);
    EXPECT_EQ(finished.size(), 1);
    EXPECT_EQ(field.textComponent->GetTransform().Position().x, 150);
}

}  // namespace
}  // namespace vantro
