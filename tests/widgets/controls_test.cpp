/*
 * Puts a colour-changing button, a joystick and a text with links and pictures under simulated
 * fingers, then checks what they colour, move, report and draw. Each test builds its controls on
 * the fixture's canvas and steps frames before it looks, since layout and fades take effect over
 * frames. Listeners and a recording script note what they hear, so the order of calls is checked
 * along with the end state.
 */
#include "activities/widgets/color_text_button.h"
#include "activities/widgets/joystick_controller.h"
#include "activities/widgets/link_image_text.h"
#include "engine/assets/resources.h"
#include "engine/graphics/sprite.h"
#include "support/lua.h"
#include "widget_test.h"

namespace vantro {
namespace {

class WidgetControlsTest : public WidgetTest {
protected:
    // The screen point in the middle of a character's line, just after its start.
    static Vector2 On(const Text& text, size_t character) {
        // The 8 units carry the point off the boundary with the character before.
        return Vector2(text.GetTransform().TransformPoint({text.CaretRect(character).Center() + Vector2(8, 0), 0}));
    }
};

TEST_F(WidgetControlsTest, AColorTextButtonColoursItsOwnLabelAndNothingElse) {
    const auto& stranger = Spawn<Text>("Text", &canvas.GetTransform());
    auto& face = Element<Image>();
    const auto& label = Spawn<Text>("Text", &face.GetTransform());
    const auto& button = face.GetGameObject().AddComponent<ColorTextButton>();
    Down(middle);
    // The exact comparison below holds only once any fade to the pressed colour is over.
    Step(20);
    EXPECT_EQ(label.GetColor(), button.Colors().pressedColor);
    EXPECT_EQ(stranger.GetColor(), Color::white);
    EXPECT_EQ(face.GetRenderer().tint, Color::white);
}

TEST_F(WidgetControlsTest, AJoystickKeepsItsHandleInTheCircleAndBringsItHomeAtAnyFrameRate) {
    auto& stick = Element<Image>().GetGameObject().AddComponent<JoystickController>();
    auto& knob = Spawn<Image>("Knob", &canvas.GetTransform());
    stick.handle = &knob.GetRectTransform();
    stick.pressedColor = Color::black;
    std::vector<Vector2> heard;
    stick.onStartJoystickMovement.Add([&](JoystickController&, Vector2 at) { heard.push_back(at); });
    stick.onJoystickMovement.Add([&](JoystickController&, Vector2 at) { heard.push_back(at); });
    stick.onEndJoystickMovement.Add([&](JoystickController& self) { heard.emplace_back(self.MoveValue()); });
    Step();

    // The circle's radius is 50 here: 25 below the middle reads as -0.5, and 80 to the right is
    // cut to 1.
    Down(middle + Vector2(0, -25));
    Move(middle + Vector2(80, 0));
    EXPECT_TRUE(stick.IsDragging());
    EXPECT_EQ(knob.GetColor(), Color::black);
    Up(middle + Vector2(80, 0));
    EXPECT_THAT(heard, ElementsAre(Vector2(0, -0.5f), Vector2(1, 0), Vector2(1)));
    // By the end of Up the knob is half way home, from 50 to 25.
    EXPECT_THAT(stick.handle->AnchoredPosition(), IsNear(Vector2(25, 0), 0.001f));
    EXPECT_EQ(knob.GetColor(), Color::white);

    // One long frame ends exactly at home, not past it.
    Step(1, 0.2);
    EXPECT_EQ(stick.handle->AnchoredPosition(), Vector2(0));
}

TEST_F(WidgetControlsTest, ALinkOverTwoLinesCallsItsScriptFromBothAndFromNowhereElse) {
    DefineRecorder();
    auto& text = Element<LinkImageText>({400, 200});
    text.SetText("<a href=first>Wéé a long\nway</a> beyond it <a href=none></a><a href=last>end</a>");
    Step();
    Tap(On(text, 0));  // Without a script.
    text.lua = &AddScript(GameObject::New("Script"), "Recorder");
    Step();
    // Drops whatever was recorded so far, which leaves just the taps below.
    TakeCalls();

    // Indices count shown characters, not bytes or markup: 0 and 8 lie in the first line, 12 in
    // "way", 17 in "beyond" and 26 in "end".
    for (size_t character : {0, 8, 12, 17, 26}) Tap(On(text, character));
    EXPECT_THAT(TakeCalls(), ElementsAre("OnCSCall first", "OnCSCall first", "OnCSCall first", "OnCSCall last"));
}

TEST_F(WidgetControlsTest, PicturesStandInTheirPlacesAndTheirImagesAreReused) {
    auto& text = Element<LinkImageText>({400, 200});
    text.GetRectTransform().SetPivot({0, 1});
    const std::string star = "<quad name=UI/Icons/Star size=30 width=1 />";
    text.SetText("<a href=x>你好</a>" + star + "<quad name=Missing size=20% width=1 />");
    Step();
    const std::vector<Image*> images = text.GetGameObject().GetComponentsInChildren<Image>();
    ASSERT_EQ(images.size(), 2);
    EXPECT_EQ(images[0]->GetSprite(), LoadResource<Sprite>("UI/Icons/Star"));
    // The picture follows two characters, hence caret 2, and its centre is half its size of 30
    // further on.
    EXPECT_NEAR(images[0]->GetTransform().LocalPosition().x, text.CaretRect(2).x + 15, 0.01f);
    EXPECT_EQ(images[1]->GetSprite(), nullptr);
    EXPECT_EQ(images[1]->GetRectTransform().SizeDelta(), Vector2(20));

    text.SetText(star);
    Step();
    // The spare image is switched off, not destroyed, so the pointers gathered above can still be
    // used.
    EXPECT_EQ(text.GetTransform().ChildCount(), 2);
    EXPECT_TRUE(images[0]->IsEnabled());
    EXPECT_FALSE(images[1]->IsEnabled());

    Service<LinkImageText::SpriteSource>().funLoadSprite = [](const std::string& name) {
        return LoadResource<Sprite>("UI/Icons/" + name);
    };
    text.SetText("<quad name=Heart size=30 width=1 />");
    Step();
    EXPECT_EQ(images[0]->GetSprite(), RequireResource<Sprite>("UI/Icons/Heart"));
}

}  // namespace
}  // namespace vantro
