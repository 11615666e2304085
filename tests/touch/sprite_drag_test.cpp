/*
 * Drags sprites with a finger and checks the whole course: whether a press is accepted, how the
 * sprite follows and changes its look, what it finds beneath it, and how it ends. One world unit
 * is 100 pixels, so a finger at (300, 100) points at (3, 1). The sprite lags behind the finger, so
 * tests step many frames before they compare positions. Heard() is often called just to throw away
 * earlier events, so that the next check sees a known span of frames.
 */
#include "activities/touch/sprite_drag.h"

#include "touch/touch_test.h"

namespace vantro {
namespace {

class SpriteDragTest : public TouchTest {
protected:
    SpriteDragTest() { Step(); }

    // Long enough for the sprite to catch up; the finger stays down.
    void Carry(Vector2 from, Vector2 to) {
        Drag(from, to);
        Step(40);
    }

    const Vector3 home{1, 1, 0};
    // The last test destroys this sprite and spawns others. `place`, `sprite` and `drag` refer to
    // the first one and are dead from then on.
    Ref<GameObject> sweet = &Square("Sweet", home);
    Transform& place = sweet->GetTransform();
    SpriteRenderer& sprite = sweet->RequireComponent<SpriteRenderer>();
    SpriteDrag& drag = sweet->AddComponent<SpriteDrag>();
};

TEST_F(SpriteDragTest, TrailsTheFingerByTheSpotWhereItWasTakenAndTellsEachStage) {
    Listen(drag,
           {"OnPrevBeginDragAction", "OnBeginDragAction", "OnDragAction", "OnPrevEndDragAction", "OnEndDragAction"});
    // A tap is over before a drag begins; the press below needs one more frame with the finger
    // down before its first event.
    Tap({100, 100});
    EXPECT_THAT(Heard(), IsEmpty());

    Down({120, 100});
    Step();
    EXPECT_THAT(Heard(), ElementsAre("OnPrevBeginDragAction", "OnBeginDragAction", "OnDragAction"));
    EXPECT_TRUE(Eval<bool>("subject.isDragging and subject.mousePressPosition.x == 120"));
    Move({220, 100});
    // The target is x 2, as the sprite was taken 0.2 right of its middle and the finger is at 2.2.
    // At first it covers just 0.32 of that unit, hence the long wait below.
    EXPECT_NEAR(place.Position().x, 1.32f, 1e-4);
    Step(70);
    EXPECT_THAT(place.Position(), IsNear(Vector3(2, 1, 0), 1e-4));

    drag.isDragOriginPoint = true;
    drag.dragOffset = {0, 0.5f};
    Step();
    // The middle now goes to the finger itself, and the offset is in world units: x 2.2, and y 1 +
    // 0.5.
    EXPECT_THAT(place.Position(), IsNear(Vector3(2.2f, 1.5f, 0), 1e-4));
    Heard();
    Up({220, 100});
    EXPECT_THAT(Heard(), ElementsAre("OnPrevEndDragAction", "OnEndDragAction"));
}

TEST_F(SpriteDragTest, LooksLiftedWhileCarriedAndIsPutDownOnlyOnce) {
    drag.dragChangeScale = 2;
    drag.dragChangeRotate = 30;
    drag.dragOffsetZ = -1;
    drag.dragSortLayerName = "Foreground";
    drag.dragChangeOrder = 5;
    const auto look = [&] {
        // Adding 10 keeps a depth a hair below zero from being printed as -0; a lifted sprite at z
        // -1 shows as 9.
        return fmt::format("{:.2f} {:.0f} {:.0f} {} {}", place.LocalScale().x, place.LocalEulerAngles().z,
                           place.Position().z + 10, sprite.sortingLayerName, sprite.sortingOrder);
    };
    // With no drag before it, this must change nothing: undoing a scale of 2 that was never
    // applied would halve the sprite.
    drag.BackPosition();
    EXPECT_EQ(look(), "1.00 0 10 Default 0");
    EXPECT_EQ(place.Position(), home);

    Carry({100, 100}, {300, 300});
    EXPECT_EQ(look(), "2.00 30 9 Foreground 5");
    input.ReportFocus(false);
    Step(20);
    EXPECT_EQ(look(), "1.00 0 10 Default 0");
    // Losing focus restores the look but not the place, since no automatic return is set.
    EXPECT_GT(place.Position().x, 2);

    // The look was already restored when the drag ended, so this may move the sprite home but must
    // not undo scale, rotation or order a second time.
    drag.BackPosition();
    EXPECT_EQ(look(), "1.00 0 10 Default 0");
    EXPECT_EQ(place.Position(), home);
}

TEST_F(SpriteDragTest, AHandleMovesAnotherTargetWhichCanBeStoppedAndReset) {
    Transform& door = Square("Door", {4, 8, 0}).GetTransform();
    auto& handle = Square("Handle", {1, 5, 0}).AddComponent<SpriteDrag>();
    handle.dragTarget = &door;
    handle.triggerPos = &handle.GetTransform();
    handle.dragChangeScale = 2;
    handle.dragChangeRotate = 30;
    Listen(handle, {"OnEndDragAction"});
    Swipe({400, 800}, {300, 800});
    EXPECT_EQ(door.Position(), Vector3(4, 8, 0)) << "only the handle takes a press";

    Drag({100, 500}, {100, 500});
    Move({100, 300});
    Step(70);
    // The finger went down 2 units, taking the door from (4, 8) to (4, 6) while the handle stayed
    // at (1, 5). The difference is (3, 1).
    EXPECT_THAT(Eval<Vector3>("subject.orginToTriggerOffset"), IsNear(Vector3(3, 1, 0), 1e-4));

    // Withdrawing permission stops the drag without an end event and leaves the door scaled and
    // turned, so each default has to be restored by its own call.
    RunLua("subject.canDrag = false");
    Up({100, 300});
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_EQ(door.LocalScale(), Vector3(2));
    RunLua("subject:SetDefaultPosition()  subject:SetDefaultRotation()  subject:SetDefaultScale()");
    EXPECT_EQ(door.Position(), Vector3(4, 8, 0));
    EXPECT_EQ(door.LocalEulerAngles(), Vector3(0));
    EXPECT_EQ(door.LocalScale(), Vector3(1));
}

TEST_F(SpriteDragTest, APressMustGetPastTheUiOtherCollidersAndTheScript) {
    const auto takes = [&] {
        Drag({100, 100}, {100, 100});
        const bool taken = drag.IsDragging();
        // The finger is lifted each time, so that the next attempt starts with a new press.
        Up({100, 100});
        return taken;
    };
    Panel("Sheet", {0, 0, 200, 200});
    EXPECT_FALSE(takes());
    drag.dragCheckFenu = false;
    EXPECT_TRUE(takes());

    // At z -1 the lid is nearer to the camera than the sprite. A mask of 1 holds layer 0 alone and
    // looks past it; with -1 the lid counts again, and the press gets through only because
    // dragIgnoreTop is off.
    Square("Lid", {1, 1, -1}).SetLayer(3);
    EXPECT_FALSE(takes());
    drag.dragRayCastMask = 1;
    EXPECT_TRUE(takes());
    drag.dragRayCastMask = -1;
    drag.dragIgnoreTop = false;
    EXPECT_TRUE(takes());

    SetGlobal("drag", drag);
    RunLua(
        "allowed = false  drag.DragValidCheckEvent:AddListener(SpriteDrag.DragValidCheck(function() return allowed "
        "end))");
    Drag({100, 100}, {100, 100});
    EXPECT_FALSE(drag.IsDragging() || drag.CanDrag());
    // The finger stays down while the answer changes: the check is asked again in a later frame,
    // and the drag begins without a new press.
    RunLua("allowed = true");
    Step();
    EXPECT_TRUE(drag.IsDragging() && drag.CanDrag());
}

TEST_F(SpriteDragTest, RestsUnderASecondFingerAndDoesNotStickToOneThatLeftMeanwhile) {
    Drag({100, 100}, {100, 100});
    Down({400, 400}, 1);
    Move({200, 100});
    // The dragging finger leaves while the second one is still down. Its end must be noticed all
    // the same, or the swipe below, which starts far from the sprite, would pull it along.
    Up({200, 100});
    EXPECT_THAT(place.Position(), IsNear(home, 1e-4));
    Up({400, 400}, 1);
    Swipe({400, 800}, {300, 800});
    EXPECT_FALSE(drag.IsDragging());
    EXPECT_THAT(place.Position(), IsNear(home, 1e-4));
}

TEST_F(SpriteDragTest, ADropReachesWhatLiesUnderItByNameOrByEvent) {
    Square("Bowl", {3, 3, 1});
    Square("Table", {3, 3, 2});
    // The drop mask holds layer 0 alone, so moving the sprite to layer 3 keeps it from finding
    // itself.
    sweet->SetLayer(3);
    drag.dropRayCastMask = 1;
    drag.sendHoverEvent = true;
    Drag({100, 100}, {100, 100}, 2);
    EXPECT_THAT(Heard(), ElementsAre("Sweet.OnHoverOut", "Sweet.OnHoverOut"));

    Move({300, 300});
    Step(30);
    Heard();
    Step();
    // A single frame's calls: just the nearer bowl is told, although the sprite hears of both
    // colliders. Turning dropIgnoreBottom off lets the table have its call too.
    EXPECT_THAT(Heard(), ElementsAre("Bowl.OnHover Sweet", "Sweet.OnHover 2 colliders"));
    drag.dropIgnoreBottom = false;
    Up({300, 300});
    EXPECT_THAT(Heard(), ElementsAre("Bowl.OnDrop Sweet", "Table.OnDrop Sweet", "Sweet.OnDrop 2 colliders"));

    Listen(drag, {"OnHoverColliderAction"});
    RunLua("subject.OnDropColliderAction:AddListener(function(d, all) table.insert(heard, d.name .. all[1].name) end)");
    Drag({300, 300}, {300, 300}, 1);
    Up({300, 300});
    // Once the events have listeners, the calls by name to the sprite and the bowl no longer come.
    // The list handed over starts with the nearest collider.
    EXPECT_THAT(Heard(), ElementsAre("OnHoverColliderAction", "SweetBowl"));
}

TEST_F(SpriteDragTest, TheTriggerHasAShapeAndADepth) {
    Square("Bowl", {2.5f, 1, 5}).SetLayer(3);
    drag.dropRayCastMask = 1 << 3;
    // Hover calls fill the list even when nothing is found; back() on an empty vector would be
    // undefined.
    drag.sendHoverEvent = true;
    SetGlobal("drag", drag);
    // Each change adds to those before it, so the order matters. The bowl's near edge is at x 2,
    // one unit from the sprite's middle: a radius of 1.1 reaches it. It lies at z 5, beyond a
    // depth of 4 but within 6. The box reaches 1.1 upwards and 0.1 sideways, so it touches the
    // bowl only after a quarter turn.
    const std::pair<const char*, bool> cases[] = {
        {"", false},
        {"drag.triggerType = SpriteDrag.TriggerType.Circle", false},
        {"drag.triggerRadius = 1.1", true},
        {"drag.raycastDepth = 4", false},
        {"drag.raycastDepth = 6  drag.triggerType = 2  drag.triggerRange = VantroEngine.Vector2(0.1, 1.1)", false},
        {"drag.transform.eulerAngles = VantroEngine.Vector3(0, 0, 90)", true},
        {"drag.triggerType = 3", false},
    };
    for (const auto& [change, finds] : cases) {
        RunLua(change);
        Swipe({100, 100}, {100, 100});
        EXPECT_EQ(Heard().back() == "Sweet.OnDrop 1 colliders", finds) << change;
    }
}

TEST_F(SpriteDragTest, EachBackEffectEndsWhereItShould) {
    // Halfway is 14 frames after the finger lifts. By then TweenPosition has gone from x 3 to 2
    // and from scale 2 to 1.5, while TweenScale is already at home and growing from nothing. Order
    // 5 and z -1 mean that the sprite still looks lifted; "off" means that it cannot be taken.
    struct Case {
        DragBackEffect effect;
        const char* halfway;
        const char* end;
        size_t events;
    };
    using enum DragBackEffect;
    const char* const atHome = "x 1.0 z 0 scale 1.0 alpha 1.00 order 0 on";
    const Case cases[] = {
        {None, atHome, atHome, 1},
        {Immediately, atHome, atHome, 1},
        {TweenPosition, "x 2.0 z -1 scale 1.5 alpha 1.00 order 5 off", atHome, 2},
        {TweenScale, "x 1.0 z 0 scale 0.5 alpha 1.00 order 0 off", atHome, 2},
        {ScaleDestroy, "x 3.0 z -1 scale 1.0 alpha 1.00 order 5 off", "gone", 2},
        {FadeOutDestroy, "x 3.0 z -1 scale 1.0 alpha 0.25 order 5 off", "gone", 1},
        {Destroy, "gone", "gone", 1},
        {Keep, "x 3.0 z -1 scale 1.0 alpha 1.00 order 5 on", "x 3.0 z -1 scale 1.0 alpha 1.00 order 5 on", 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(EnumName(test.effect));
        DestroyImmediate(sweet);
        sweet = &Square("Sweet", home);
        auto& sent = sweet->AddComponent<SpriteDrag>();
        sent.releaseAutoBack = true;
        sent.backEffect = test.effect;
        sent.dragChangeScale = 2;
        sent.dragChangeOrder = 5;
        sent.dragOffsetZ = -1;
        Listen(sent, {"OnTweenStartAction", "OnTweenBackAction"});
        const auto state = [&]() -> std::string {
            // This must come first: `sent` belongs to the sprite and dies with it, so nothing
            // below may run once it is gone.
            if (!sweet) return "gone";
            const Transform& at = sweet->GetTransform();
            const auto& look = sweet->RequireComponent<SpriteRenderer>();
            return fmt::format("x {:.1f} z {:.0f} scale {:.1f} alpha {:.2f} order {} {}", at.Position().x,
                               at.Position().z, at.LocalScale().x, look.color.a, look.sortingOrder,
                               sent.IsEnabled() && sent.CanDrag() ? "on" : "off");
        };

        Drag({100, 100}, {100, 100}, 1);
        Move({300, 100});
        Step(40);
        Up({300, 100});
        Step(14);
        EXPECT_EQ(state(), test.halfway);
        Step(25);
        EXPECT_EQ(state(), test.end);
        EXPECT_EQ(Heard().size(), test.events);
    }
}

}  // namespace
}  // namespace vantro
