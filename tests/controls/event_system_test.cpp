/*
 * Plays taps, drags, hovers and wheel turns onto panels and checks which handlers hear them and in
 * what order. Recorder components turn pointer callbacks into lines such as "Button down", which
 * pass through `heard` into the fixture's `events`. Most tests then take that list and compare it
 * whole, so a missing, extra or misplaced event fails. The raycast tests bypass the handlers and
 * compare the names of the objects hit, topmost first.
 */
#include <utility>

#include "engine/graphics/camera.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphic/mask.h"
#include "pointer_test.h"

namespace vantro {
namespace {

// `heard` must be set before the first event arrives, since calling an empty std::function throws.
// Recorded() sets it as soon as the component is added.
struct Recorder : Component {
    std::function<void(const std::string&)> heard;

    void Note(const char* event) const { heard(Name() + " " + event); }
};

struct Pressable : Recorder, PointerDownHandler, PointerUpHandler, PointerClickHandler {
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
};

struct Hoverable : Recorder, PointerEnterHandler, PointerExitHandler, ScrollHandler, DropHandler {
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnScroll(PointerEventData&) override { Note("wheel"); }
    void OnDrop(PointerEventData&) override { Note("drop"); }
};

struct Draggable : Recorder, InitializeDragHandler, BeginDragHandler, DragHandler, EndDragHandler {
    void OnInitializePotentialDrag(PointerEventData&) override { Note("ready"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
};

class EventSystemTest : public PointerTest {
protected:
    // Adds the recorders in the order of the template arguments and gives each its own copy of
    // `hear`. The event is stored before `afterEvent` runs, so it is on the list even if that
    // callback destroys the object that sent it.
    template <class... Recorders>
    GameObject& Recorded(GameObject& object) {
        const auto hear = [this](const std::string& event) {
            events.push_back(event);
            if (afterEvent) afterEvent(event);
        };
        ((object.AddComponent<Recorders>().heard = hear), ...);
        return object;
    }

    // Leaves the list empty, so the next check sees only what came after this one.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    static std::vector<std::string> HitsAt(Vector2 point) {
        std::vector<std::string> names;
        for (const RaycastResult& hit : Service<EventSystem>().RaycastAll(point))
            names.push_back(hit.gameObject->Name());
        return names;
    }

    std::vector<std::string> events;
    // Empty unless a test sets it; lets a test act in the middle of event delivery.
    std::function<void(const std::string&)> afterEvent;
};

// Label has no handlers, so a press on it goes up to Button. The first swipe starts on Label and
// ends on bare Button, yet both ends resolve to the same handler and it clicks. Released at 300,
// outside the button, or cancelled, the press still gets its "up" but no click.
TEST_F(EventSystemTest, AClickNeedsPressAndReleaseOnTheSameHandler) {
    GameObject& button = Recorded<Pressable>(Panel("Button", {0, 0, 200, 100}));
    Panel("Label", {0, 0, 100, 100}, &button);

    Swipe({50, 50}, {150, 50});
    EXPECT_THAT(Take(), ElementsAre("Button down", "Button up", "Button click"));
    Swipe({50, 50}, {300, 50});
    EXPECT_THAT(Take(), ElementsAre("Button down", "Button up"));
    Swipe({300, 50}, {50, 50});
    EXPECT_THAT(Take(), IsEmpty());
    Down({50, 50});
    Report({0, TouchReport::Action::Cancel, {50, 50}});
    EXPECT_THAT(Take(), ElementsAre("Button down", "Button up"));
}

// A move of 8 stays a click, one of 30 becomes a drag. Cell has no drag handlers, so List gets
// "ready" at the press and later takes over: Cell hears "up" without a click.
TEST_F(EventSystemTest, ADragBeyondTheThresholdTakesThePressFromAChild) {
    GameObject& list = Recorded<Draggable>(Panel("List", {0, 0, 200, 200}));
    Recorded<Pressable>(Panel("Cell", {0, 0, 200, 200}, &list));
    Recorded<Hoverable>(Panel("Bin", {300, 0, 100, 100}));

    Swipe({50, 50}, {58, 50});
    EXPECT_THAT(Take(), ElementsAre("Cell down", "List ready", "Cell up", "Cell click"));
    Drag({50, 50}, {80, 50}, 1);
    // The finger rests for these frames, and no further "List drag" may come of it.
    Step(3);
    Up({80, 50});
    EXPECT_THAT(Take(), ElementsAre("Cell down", "List ready", "List begin", "Cell up", "List drag", "List end"));

    Drag({50, 50}, {80, 50});
    // Drops the events of the drag's start, so that only the release over Bin is compared: the
    // drop comes before the drag's end.
    Take();
    Up({350, 50});
    EXPECT_THAT(Take(), ElementsAre("Bin enter", "List drag", "Bin drop", "List end", "Bin exit"));
}

// Enter goes from the inner element outwards, while the wheel reaches only the innermost handler.
// The tap where the mouse already hovers adds no second enter and no exit.
TEST_F(EventSystemTest, TheMouseHoversThroughItsOwnPressAndTurnsTheWheel) {
    GameObject& outer = Recorded<Hoverable>(Panel("Outer", {0, 0, 200, 200}));
    Recorded<Hoverable>(Panel("Inner", {0, 0, 100, 100}, &outer));

    input.ReportMouse(Vector2(50, 50));
    Step();
    Tap({50, 50});
    input.ReportWheel({0, 1});
    Step(2);
    EXPECT_THAT(Take(), ElementsAre("Inner enter", "Outer enter", "Inner wheel"));
    EXPECT_TRUE(Service<EventSystem>().IsPointerOverGameObject());

    // At 150 the mouse is off Inner but still on Outer, so Outer hears nothing until the mouse is
    // gone.
    input.ReportMouse(Vector2(150, 50));
    Step();
    input.ReportMouse(std::nullopt);
    Step();
    EXPECT_THAT(Take(), ElementsAre("Inner exit", "Outer exit"));
    EXPECT_FALSE(Service<EventSystem>().IsPointerOverGameObject());
}

// Fingers 2 and 3 swap places: `startedOverUi` keeps the answer from the press, while
// IsPointerOverGameObject follows the present position. Finger 2 pressed nothing, so its release
// over A is silent, and A gets no click from finger 3, which lets go elsewhere.
TEST_F(EventSystemTest, FingersWorkApartAndKnowWhereTheyStarted) {
    Recorded<Pressable>(Panel("A", {0, 0, 100, 100}));
    Recorded<Pressable>(Panel("B", {100, 0, 100, 100}));
    Down({50, 50}, 3);
    Down({150, 50}, 1);
    Down({300, 300}, 2);
    Move({50, 50}, 2);
    Move({300, 300}, 3);
    EXPECT_TRUE(input.FindFinger(3)->startedOverUi);
    EXPECT_FALSE(input.FindFinger(2)->startedOverUi);
    EXPECT_TRUE(Service<EventSystem>().IsPointerOverGameObject(2));
    EXPECT_FALSE(Service<EventSystem>().IsPointerOverGameObject(3));

    Up({50, 50}, 2);
    Up({300, 300}, 3);
    Up({150, 50}, 1);
    EXPECT_THAT(Take(), ElementsAre("A down", "B down", "A up", "B up", "B click"));
}

TEST_F(EventSystemTest, HitsComeTopmostFirstAndObeyMasksGroupsAndSorting) {
    GameObject& back = Panel("Back", {0, 0, 200, 200});
    GameObject& window = Panel("Window", {0, 0, 100, 100});
    GameObject& wide = Panel("Wide", {0, 0, 200, 200}, &window);
    EXPECT_THAT(HitsAt({50, 50}), ElementsAre("Wide", "Window", "Back"));

    // The point at 150 lies in Wide, which is 200 across, but outside Window's 100, so the mask
    // hides it from the raycast.
    window.AddComponent<Mask>();
    EXPECT_THAT(HitsAt({150, 50}), ElementsAre("Back"));
    wide.AddComponent<CanvasGroup>().blocksRaycasts = false;
    EXPECT_THAT(HitsAt({50, 50}), ElementsAre("Window", "Back"));

    // With a canvas of its own, Back is no longer found by the parent's raycaster. It returns once
    // it has a GraphicRaycaster, now ahead of Window because of its sorting order.
    auto& raised = back.AddComponent<Canvas>();
    raised.overrideSorting = true;
    raised.sortingOrder = 1;
    EXPECT_THAT(HitsAt({50, 50}), ElementsAre("Window"));
    back.AddComponent<GraphicRaycaster>();
    EXPECT_THAT(HitsAt({50, 50}), ElementsAre("Back", "Window"));
}

// The two points lie 5 to either side of the panel's right edge at 200, so a small error in the
// camera's mapping would show.
TEST_F(EventSystemTest, ACameraCanvasIsHitThroughItsCamera) {
    canvas.renderMode = RenderMode::ScreenSpaceCamera;
    canvas.worldCamera = &Spawn<Camera>();
    Panel("Panel", {100, 100, 100, 100});
    Step();
    EXPECT_THAT(HitsAt({195, 105}), ElementsAre("Panel"));
    EXPECT_THAT(HitsAt({205, 105}), IsEmpty());
    EXPECT_EQ(Service<EventSystem>().RaycastAll({150, 150}).at(0).camera, canvas.worldCamera);
}

// Removes the item, by destroying or deactivating it, in the middle of each event in turn; that
// event must be the last one heard. The swipe stays within the 200 wide item, so a full run goes
// through all ten, the drop onto itself included.
TEST_F(EventSystemTest, AnElementMayGoInAnyOfItsEvents) {
    for (const std::string last : {"enter", "down", "ready", "begin", "drag", "up", "click", "drop", "end", "exit"}) {
        for (const bool destroy : {true, false}) {
            const Ref<GameObject> item = &Recorded<Hoverable, Pressable, Draggable>(Panel("Item", {0, 0, 200, 200}));
            afterEvent = [&](const std::string& event) {
                if (event == "Item " + last) destroy ? DestroyImmediate(item) : item->SetActive(false);
            };
            Swipe({50, 50}, {150, 50});
            EXPECT_EQ(Take().back(), "Item " + last);
        }
    }
}

}  // namespace
}  // namespace vantro
