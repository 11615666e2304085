/*
 * Reports touches, keys, text and wheel turns to the Input service and checks what a frame makes
 * of them. Reports only queue up; Step turns them into the state that Fingers, PrimaryPointer,
 * Typing and the others give until the next frame. The tests therefore put several reports before
 * one Step on purpose, to see which are merged, which are spread over later frames and which are
 * dropped.
 */
#include "engine/input/input.h"

#include "support/engine_test.h"

namespace vantro {
namespace {

using enum TouchReport::Action;

class InputTest : public EngineTest {
protected:
    void Touch(int id, TouchReport::Action action, float x) { input.ReportTouch({id, action, {x, 0}}); }

    // Runs a frame and gives its fingers as "<id> <phase> <last x>><x>".
    std::string Next() {
        // Indexed by the value of the phase, so the order must be that of the enum.
        constexpr const char* phases[] = {"down", "move", "rest", "up", "cancel"};
        Step();
        std::vector<std::string> fingers;
        for (const Finger& finger : input.Fingers()) {
            fingers.push_back(fmt::format("{} {} {}>{}", finger.id, phases[static_cast<int>(finger.phase)],
                                          finger.lastPosition.x, finger.position.x));
        }
        return fmt::to_string(fmt::join(fingers, ", "));
    }

    // A reference to the service itself, so that the frames run by Step work on the same queue
    // that the tests fill.
    Input& input = Service<Input>();
};

TEST_F(InputTest, FingersLiveFromDownToUp) {
    Touch(7, Down, 1.5f);
    // A report has no effect until a frame begins.
    EXPECT_THAT(input.Fingers(), IsEmpty());
    EXPECT_EQ(Next(), "7 down 1.5>1.5");
    Touch(7, Move, 2);
    // Two moves in a frame become one, from the place of the last frame to the newest: 1.5 to 3.
    Touch(7, Move, 3);
    Touch(2, Down, 50);
    Touch(9, Up, 0);  // Never went down.
    EXPECT_EQ(Next(), "7 move 1.5>3, 2 down 50>50");
    Touch(7, Up, 4);
    // Finger 2 reported nothing in this frame and is given as resting. A lifted finger is listed
    // once more, with its last movement, and is gone in the frame after.
    EXPECT_EQ(Next(), "7 up 3>4, 2 rest 50>50");
    Touch(2, Cancel, 50);
    EXPECT_EQ(Next(), "2 cancel 50>50");
    EXPECT_EQ(Next(), "");
}

TEST_F(InputTest, TapsWithinOneFrameAreAllSeen) {
    for (const bool multiTouch : {true, false}) {
        input.multiTouchEnabled = multiTouch;
        // With multi-touch the same id is used again at once. Without it another finger takes
        // over, which is allowed because the first had been lifted by then.
        const int second = multiTouch ? 0 : 1;
        Touch(0, Down, 1);
        Touch(0, Up, 2);
        Touch(second, Down, 3);
        Touch(second, Up, 3);
        // A finger passes through one change a frame, so the four reports take four frames and
        // neither tap is lost.
        EXPECT_EQ(Next(), "0 down 1>1");
        EXPECT_EQ(Next(), "0 up 1>2");
        EXPECT_EQ(Next(), fmt::format("{} down 3>3", second));
        EXPECT_EQ(Next(), fmt::format("{} up 3>3", second));
    }
}

TEST_F(InputTest, WithoutMultiTouchASecondFingerIsIgnoredForGood) {
    input.multiTouchEnabled = false;
    Touch(0, Down, 1);
    Touch(1, Down, 2);
    EXPECT_EQ(Next(), "0 down 1>1");
    Touch(0, Up, 1);
    Step();
    // The second finger was refused when it went down. The lifting of the first must not let it in
    // halfway.
    Touch(1, Move, 3);
    EXPECT_EQ(Next(), "");
}

TEST_F(InputTest, ATapIsShortAndNear) {
    // Frames held, distance moved, and whether that is a tap: the second is too long and the third
    // too far.
    const std::tuple<int, float, bool> cases[] = {{5, 10, true}, {40, 10, false}, {5, 100, false}};
    for (const auto& [frames, distance, tapped] : cases) {
        Touch(0, Down, 0);
        Step(frames);
        Touch(0, Up, distance);
        Step();
        // The finger is still listed in the frame in which it goes up, which is the only one where
        // this can be read.
        EXPECT_EQ(input.Fingers()[0].tapped, tapped) << frames << " frames, " << distance;
    }
}

TEST_F(InputTest, WhereAFingerStartedDecidesWhetherItIsOverTheUi) {
    input.isOverUi = [](Vector2 position) { return position.x < 10; };
    Touch(0, Down, 5);
    Touch(1, Down, 15);
    // Both fingers cross the edge at 10, in opposite directions, and each keeps the answer from
    // where it went down.
    Touch(0, Move, 15);
    Touch(1, Move, 5);
    Step(2);
    EXPECT_TRUE(input.FindFinger(0)->startedOverUi);
    EXPECT_FALSE(input.FindFinger(1)->startedOverUi);
}

TEST_F(InputTest, ThePrimaryPointerIsNotHandedToAnotherFinger) {
    const auto next = [&] {
        Step();
        const Pointer& pointer = input.PrimaryPointer();
        // The three digits are wentDown, held and wentUp, so "1 110" is a pointer at 1 that has
        // just been pressed.
        return fmt::format("{} {:d}{:d}{:d}", pointer.position.x, pointer.wentDown, pointer.held, pointer.wentUp);
    };
    Touch(0, Down, 1);
    EXPECT_EQ(next(), "1 110");
    Touch(1, Down, 50);
    EXPECT_EQ(next(), "1 010");
    Touch(0, Up, 2);
    EXPECT_EQ(next(), "2 001");
    // Finger 1 is still down, but the pointer stays where finger 0 left it. Otherwise a second
    // finger would seem to press at a new place.
    EXPECT_EQ(next(), "2 000");
    input.ReportMouse(Vector2(9, 0));
    EXPECT_EQ(next(), "9 000");
}

TEST_F(InputTest, KeysTextAndWheelLastAsLongAsTheyShould) {
    // Pressed and released before the frame, the key still counts as held for that one frame, so a
    // quick press is not missed.
    input.ReportKey(Key::Escape, true);
    input.ReportKey(Key::Escape, false);
    input.ReportKey(Key::LeftShift, true);
    input.ReportText("a");
    // The backspace inside the text becomes an edit key of its own, in its place between the
    // letters, and the letter of two bytes stays whole.
    input.ReportText("\bé");
    input.ReportEditKey(EditKey::Delete);
    input.ReportWheel({0, 1});
    // Turns within a frame add up, 1 + 2 = 3, and start from 0 in the next.
    input.ReportWheel({0, 2});
    Step();
    EXPECT_TRUE(input.IsKeyHeld(Key::Escape));
    ASSERT_EQ(input.Typing().size(), 4);
    EXPECT_EQ(input.Typing()[0].text, "a");
    EXPECT_EQ(input.Typing()[1].key, EditKey::Backspace);
    EXPECT_EQ(input.Typing()[2].text, "é");
    EXPECT_EQ(input.Typing()[3].key, EditKey::Delete);
    EXPECT_EQ(input.Wheel().y, 3);

    Step();
    EXPECT_FALSE(input.IsKeyHeld(Key::Escape));
    EXPECT_TRUE(input.IsKeyHeld(Key::LeftShift));
    EXPECT_TRUE(input.Typing().empty());
    EXPECT_EQ(input.Wheel().y, 0);

    // The release of a key may go to another window, so the loss of focus lets go of all that is
    // held.
    input.ReportFocus(false);
    Step();
    EXPECT_FALSE(input.IsKeyHeld(Key::LeftShift));
}

TEST_F(InputTest, ChangesOfFocusAndPauseReachComponents) {
    struct Listener : Component {
        std::vector<std::string> heard;
        void OnApplicationFocus(bool hasFocus) override { heard.push_back(fmt::format("focus {}", hasFocus)); }
        void OnApplicationPause(bool paused) override { heard.push_back(fmt::format("pause {}", paused)); }
    };
    Listener& listener = Spawn<Listener>();
    // The first round repeats the state at the start and the third repeats the second. Listeners
    // hear only real changes, so two of the four rounds are heard.
    for (const bool away : {false, true, true, false}) {
        input.ReportFocus(!away);
        input.ReportPause(away);
    }
    Step();
    EXPECT_THAT(listener.heard, ElementsAre("focus false", "pause true", "focus true", "pause false"));
}

}  // namespace
}  // namespace vantro
