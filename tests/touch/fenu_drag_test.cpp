/*
 * Drags a UI card out of its tray with a finger and checks where it hangs, which events it sends
 * and how it returns. The fixture builds the tray, the card and a neighbour; tests then press,
 * move, wait for the card to catch up and lift. Most end with ExpectAtHome, which proves the
 * return and a fresh press together. The second fixture runs one drag for each back effect and
 * looks at it midway and at the end.
 */
#include "activities/touch/fenu_drag.h"

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/rect/screen_points.h"
#include "touch/touch_test.h"

namespace vantro {
namespace {

class FenuDragTest : public TouchTest {
protected:
    FenuDragTest() {
        // Members are built before this body runs, so the card is already child 0 and the
        // neighbour becomes child 1. ExpectAtHome relies on that order.
        Panel("Neighbour", {200, 50, 100, 100}, &tray);
        Step();
    }

    void Carry(Vector2 from, Vector2 to) {
        Drag(from, to);
        Step(40);
    }

    Vector2 OnScreen() { return WorldToScreenPoint(place.Position(), canvas.EventCamera()); }

    // In its slot, and ready for the next drag.
    void ExpectAtHome() {
        EXPECT_EQ(place.Path(), "/Canvas/Tray/Card");
        EXPECT_EQ(place.SiblingIndex(), 0);
        EXPECT_THAT(OnScreen(), IsNear(Vector2(100, 100), 0.01));
        EXPECT_THAT(place.LocalScale(), IsNear(Vector3(1), 1e-4));
        // A card on its way back may carry a canvas of its own, which must be gone on arrival.
        EXPECT_EQ(card->GetComponent<Canvas>(), nullptr);
        // This leaves the finger down, so the check has to come last in a test, and the finger
        // must be up before it.
        Down({100, 100});
        EXPECT_TRUE(drag.IsDragging());
    }

    GameObject& tray = Panel("Tray", {0, 0, 400, 200});
    // The effects that destroy the card make this reference false, whereas `place` and `drag` are
    // plain references and must not be used after that.
    Ref<GameObject> card = &Panel("Card", {50, 50, 100, 100}, &tray);
    Transform& place = card->GetTransform();
    FenuDrag& drag = card->AddComponent<FenuDrag>();
};

TEST_F(FenuDragTest, IsCarriedUnderTheCanvasAndPutDownUnderItsParent) {
    Listen(drag, {"OnPrevBeginDragAction", "OnBeginDragAction", "OnDragAction", "OnDragTargetMoveAction",
                  "OnPrevEndDragAction", "OnEndDragAction"});
    // The card is taken 20 pixels right of its middle and keeps that distance: with the finger at
    // 320 its middle settles at 300.
    Down({120, 100});
    EXPECT_THAT(Heard(), ElementsAre("OnPrevBeginDragAction", "OnBeginDragAction", "OnDragAction"));
    EXPECT_EQ(place.Path(), "/Canvas/Card");
    EXPECT_EQ(Eval<std::string>("subject.prevParent.name"), "Tray");

    Move({320, 500});
    EXPECT_THAT(Heard(), ElementsAre("OnDragAction", "OnDragTargetMoveAction"));
    Step(70);
    EXPECT_THAT(OnScreen(), IsNear(Vector2(300, 500), 0.01));
    // A carried card must not be hit by raycasts itself, or it would hide whatever lies under the
    // finger.
    EXPECT_THAT(Service<EventSystem>().RaycastAll({300, 500}), IsEmpty());

    Heard();
    Up({320, 500});
    EXPECT_THAT(Heard(), ElementsAre("OnPrevEndDragAction", "OnEndDragAction"));
    EXPECT_THAT(OnScreen(), IsNear(Vector2(300, 500), 0.01));
    drag.SetDefaultPosition();
    ExpectAtHome();
}

TEST_F(FenuDragTest, CanWaitForTheFingerToMoveAndStaysUnderAParentThatItIsGiven) {
    drag.dragOnPointerDown = false;
    drag.dragingParentNode = &Panel("Hand", {0, 800, 10, 10}).GetTransform();
    Down({100, 100});
    EXPECT_FALSE(drag.IsDragging());
    for (const float x : {150, 200, 250}) {
        Move({x, 100});
        EXPECT_EQ(place.Path(), "/Canvas/Hand/Card");
    }

    SetGlobal("drag", drag);
    RunLua("drag.OnEndDragAction:AddListener(function(_, event) table.insert(heard, tostring(event)) end)");
    // Losing focus ends the drag without any pointer event, so listeners must cope with nil as
    // their second argument.
    input.ReportFocus(false);
    Step();
    EXPECT_THAT(Heard(), ElementsAre("nil"));
}

TEST_F(FenuDragTest, AScriptMaySteerItAndGiveItItsFirstPlaceAmongItsSiblings) {
    SetGlobal("drag", drag);
    RunLua("drag.isDragOriginPoint = true  drag.dragOffset = VantroEngine.Vector2(0, 500)");
    Down({120, 100});
    // The grip is ignored here, so x is the finger's 120. The offset counts in hundredths: 500 *
    // 0.01 raises y from 100 to 105.
    EXPECT_THAT(Eval<Vector3>("drag.dragTargetWorldPos"), IsNear(Vector3(120, 105, 0), 1e-3));
    // This target is the card's home spot. Lifting the finger then puts it back under the tray in
    // the right place, and only the sibling index, upset below, is left to restore.
    RunLua("drag.dragTargetWorldPos = VantroEngine.Vector3(100, 100, 0)");
    Step(70);
    Up({120, 100});

    place.SetSiblingIndex(1);
    RunLua("drag:SetDefaultIndex()");
    ExpectAtHome();
}

TEST_F(FenuDragTest, AScriptMayRefuseOrCutShortADrag) {
    SetGlobal("drag", drag);
    RunLua("drag.DragValidCheckEvent:AddListener(function(event) return event.pressPosition.x <= 100 end)");
    Swipe({120, 100}, {300, 300});
    EXPECT_FALSE(drag.CanDrag());

    drag.dragChangeScale = 2;
    Drag({90, 100}, {300, 300});
    RunLua("drag:BackPosition(FenuDrag.DragBackEffect.Immediately)  assert(drag.backEffect == 0)");
    // The drag was cut short with the finger still down. It has to lift before ExpectAtHome can
    // press again.
    Up({300, 300});
    Step(30);
    ExpectAtHome();
}

TEST_F(FenuDragTest, OnACameraCanvasADropIsFoundBeforeItGoesBack) {
    canvas.renderMode = RenderMode::ScreenSpaceCamera;
    canvas.worldCamera = &camera;
    // The camera stands at z -10, so a distance of 10 lays the canvas on the plane z 0, level with
    // the bowl and in front of the table.
    canvas.planeDistance = 10;
    Square("Bowl", {3, 5, 0});
    Square("Table", {3, 5, 1});
    drag.sendHoverEvent = drag.releaseAutoBack = true;
    drag.rayCastMask = -1;
    Step();

    Carry({100, 100}, {300, 500});
    Heard();
    // The drop has to look for sprites while the card is still at (300, 500); done after the
    // return, it would search around the tray.
    Up({300, 500});
    EXPECT_THAT(Heard(), ElementsAre("Bowl.OnDrop Card", "Table.OnDrop Card"));
    ExpectAtHome();
}

class FenuBackTest : public FenuDragTest, public testing::WithParamInterface<DragBackEffect> {};

TEST_P(FenuBackTest, EndsWhereItShould) {
    using enum DragBackEffect;
    const DragBackEffect effect = drag.backEffect = GetParam();
    drag.releaseAutoBack = true;
    drag.dragChangeScale = 2;
    canvas.sortingOrder = 7;
    Listen(drag, {"OnTweenOverAction"});
    Carry({100, 100}, {300, 500});
    Up({300, 500});
    // This is halfway for the tweened effects: between (300, 500) and (100, 100) the card is at
    // (200, 300), and a fading one has an alpha of 0.5.
    Step(14);

    if (effect == TweenPosition) {
        EXPECT_THAT(OnScreen(), IsNear(Vector2(200, 300), 0.01));
    }
    if (effect == TweenPosition || effect == TweenScale) {
        // One above the canvas's own order of 7, so that the returning card is drawn over its
        // surroundings.
        EXPECT_EQ(card->RequireComponent<Canvas>().SortingCanvas().sortingOrder, 8);
    } else if (effect == FadeOutDestroy) {
        EXPECT_NEAR(CanvasGroup::OwnAlpha(*card), 0.5f, 1e-3);
    }
    Step(20);

    // These comparisons depend on the order of the enumerators: the tweened effects must stay
    // together, with Immediately before them and Destroy and Keep after.
    EXPECT_EQ(Heard().size(), effect >= TweenPosition && effect <= FadeOutDestroy ? 1u : 0u);
    if (effect <= TweenScale) {
        ExpectAtHome();
    } else if (effect == Keep) {
        EXPECT_EQ(place.Path(), "/Canvas/Card");
    } else {
        EXPECT_FALSE(card);
    }
}

INSTANTIATE_TEST_SUITE_P(Effects, FenuBackTest,
                         testing::Values(DragBackEffect::Immediately, DragBackEffect::TweenPosition,
                                         DragBackEffect::TweenScale, DragBackEffect::ScaleDestroy,
                                         DragBackEffect::FadeOutDestroy, DragBackEffect::Destroy, DragBackEffect::Keep),
                         [](const auto& test) { return std::to_string(static_cast<int>(test.param)); });

}  // namespace
}  // namespace vantro
