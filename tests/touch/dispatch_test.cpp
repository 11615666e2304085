/*
 * Puts fingers down on two sprites and on UI panels and compares the calls and script events that
 * result, in order. A test spawns the component that watches the fingers, makes its gestures and
 * then reads Heard(), which also empties the script's list, so a check covers just what came since
 * the one before. Calls by name arrive through the Receiver that Square adds to a sprite, and
 * events through listeners in Lua; both write to the same list.
 */
#include "activities/touch/event_trigger_listener.h"
#include "activities/touch/sprite_layer_input_manager.h"
#include "activities/touch/sprite_touch.h"
#include "touch/touch_test.h"

namespace vantro {
namespace {

class DispatchTest : public TouchTest {
protected:
    // The press and the move count as two of the frames, so frames must be at least 2; with 2 the
    // finger lifts without any further wait.
    void Gesture(Vector2 from, Vector2 to, int frames) {
        Down(from);
        Move(to);
        Step(frames - 2);
        Up(to);
    }

    const Vector2 onA{100, 100}, onB{300, 100}, onNothing{300, 500};
    GameObject& a = Square("A", {1, 1, 0});
    GameObject& b = Square("B", {3, 1, 0});
};

TEST_F(DispatchTest, ALayerCallsTheObjectsConcernedOrItsReceiver) {
    auto& layer = Spawn<SpriteLayerInputManager>();
    // A drag of 40 pixels is 0.4 units, just over this limit, which is why the third case has no
    // click although it is as short as a tap.
    layer.clickMoveValid = layer.clickNoneMoveValid = 0.3f;
    // The last case presses at (50, 850), inside this panel, so the layer stays silent even though
    // the finger lifts over A.
    Panel("Sheet", {0, 800, 100, 100});
    GameObject& receiver = Spawn<Receiver>("R").GetGameObject();
    struct Case {
        GameObject* receiver;
        Vector2 from, to;
        int frames;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {nullptr, onA, onA, 29, {"A.OnDown", "A.OnClick", "A.OnUp"}},
        {nullptr, onA, onA, 30, {"A.OnDown", "A.OnUp"}},
        {nullptr, onA, {140, 100}, 5, {"A.OnDown", "A.OnUp"}},
        {nullptr, onA, onB, 5, {"A.OnDown", "B.OnUp", "A.OnUp"}},
        {&receiver, onA, onNothing, 5, {"R.OnDown", "R.OnUp"}},
        {&receiver, onNothing, onNothing, 5, {"R.OnClickNone", "R.OnUp"}},
        {&receiver, onNothing, {400, 500}, 5, {"R.OnUp"}},
        {&receiver, {50, 850}, onA, 5, {}},
    };
    for (const Case& test : cases) {
        layer.messageReceiver = test.receiver;
        Gesture(test.from, test.to, test.frames);
        EXPECT_EQ(Heard(), test.calls) << "case " << &test - cases;
    }
}

TEST_F(DispatchTest, ALayersListenersShareOneRecordAndReplaceTheCalls) {
    Listen(Spawn<SpriteLayerInputManager>(), {"OnUp"});
    // Needs the `subject` that Listen has just set. The record is the same object in both events
    // and changes as the finger moves, so its values are written out at once instead of being
    // kept.
    RunLua(R"(
        subject.OnDown:AddListener(function(touch) pressed = touch end)
        subject.OnMove:AddListener(function(touch)
            assert(touch == pressed)
            table.insert(heard, ("%s %s %.1f"):format(touch.pressObject.name, touch.pointerOnObject.name, touch.detal.x))
        end))");
    Gesture(onA, onB, 2);
    EXPECT_THAT(Heard(), ElementsAre("A A 0.0", "A B 2.0", "OnUp"));
}

TEST_F(DispatchTest, ALayerEndsATouchThatLeftBesideASecondFinger) {
    Listen(Spawn<SpriteLayerInputManager>(), {"OnUp"});
    Down(onA);
    Down(onB, 1);
    Up(onA);
    // Lifting the first finger brings no OnUp while the second is still down; the touch ends once
    // that one has gone too.
    EXPECT_THAT(Heard(), ElementsAre("A.OnDown"));
    Up(onB, 1);
    Step();
    EXPECT_THAT(Heard(), Contains("OnUp").Times(1));
}

TEST_F(DispatchTest, ASpriteIsClickedByAQuickPressThatEndsOnIt) {
    auto& touch = a.AddComponent<SpriteTouch>();
    Listen(touch, {"onDown", "onClick", "onUp"});
    Tap(onA);
    EXPECT_THAT(Heard(), IsEmpty()) << "no layer is set";

    touch.layerMask = -1;
    for (const bool multiTouch : {false, true}) {
        touch.supportMultiTouch = multiTouch;
        Tap(onB);
        Tap(onA);
        EXPECT_THAT(Heard(), ElementsAre("onDown", "onClick", "onUp"));
        Gesture(onA, onA, 31);
        // Neither gesture may click: the first is held too long, the second ends on B. The single
        // check below covers both.
        Gesture(onA, onB, 5);
        EXPECT_THAT(Heard(), ElementsAre("onDown", "onUp", "onDown", "onUp"));

        // Finger 0 is already down when 1 and 2 press the sprite. Without multi-touch they are
        // ignored altogether; with it, two events come by the time finger 1 lifts and two more by
        // the end.
        Down(onNothing);
        Down(onA, 1);
        Down(onA, 2);
        Up(onA, 1);
        EXPECT_EQ(Heard().size(), multiTouch ? 2u : 0u) << "the last finger takes over";
        Up(onA, 2);
        Up(onNothing);
        EXPECT_EQ(Heard().size(), multiTouch ? 2u : 0u);
    }
    Panel("Sheet", {0, 0, 200, 200});
    Tap(onA);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(DispatchTest, AListenerPassesOnTheEventsOfAUiElement) {
    SetGlobal("sheet", Panel("Sheet", {0, 0, 200, 200}));
    RunLua(R"(
        for _, name in ipairs({"OnEnter", "OnDown", "OnDragging", "OnUp", "OnClick", "OnExit"}) do
            EventTriggerListener.Get(sheet)[name]:AddListener(function(object, event)
                assert(object == sheet)
                table.insert(heard, name .. " " .. event.position.x)
            end)
        end)");
    Gesture({50, 50}, {90, 50}, 2);
    EXPECT_THAT(Heard(), ElementsAre("OnEnter 50", "OnDown 50", "OnDragging 90", "OnUp 90", "OnClick 90", "OnExit 90"));
}

}  // namespace
}  // namespace vantro
