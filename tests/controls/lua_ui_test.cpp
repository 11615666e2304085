/*
 * Checks the bridge between Lua scripts and the UI: pointer forwarding, list controllers, click
 * routing and tweens. Scripts report through a global `note`, which appends a line to
 * `recordedCalls`; a test performs a gesture and then compares what TakeCalls returns. Errors that
 * scripts raise during events are collected apart and read with TakeUncaught.
 */
#include "core/lua/ui/loop_scroll_rect_lua_provider.h"
#include "core/lua/ui/pointer_forwarders.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/scroll/recycling_list.h"
#include "pointer_test.h"
#include "support/lua.h"

namespace vantro {
namespace {

class LuaUiTest : public PointerTest {
protected:
    LuaUiTest() {
        // Joins its arguments with spaces, so note("fill", 0) records "fill 0". Lua's table.concat
        // takes only strings and numbers; a boolean or nil has to go through tostring first.
        RunLua("function note(...) table.insert(recordedCalls, table.concat({...}, ' ')) end");
        TakeCalls();
    }

    // What a script on a `Forwarder` hears of one swipe across its element.
    template <class Forwarder>
    std::vector<std::string> CallsOfASwipe() {
        GameObject& panel = Panel("Panel", {0, 0, 200, 200});
        AddScript<Forwarder>(panel, "Pointers");
        Drag({50, 50}, {150, 50}, 1);
        Up({150, 50});
        // Destroyed before the calls are taken, so the next forwarder's swipe meets only its own
        // panel.
        DestroyImmediate(&panel);
        return TakeCalls();
    }
};

TEST_F(LuaUiTest, EachForwarderPassesItsOwnEvents) {
    // Lua makes a fresh `name` for each turn of the loop, so each handler reports its own event.
    DefineModule("Pointers", R"(
        local Pointers = Class()
        for name in ("PointerEnter PointerDown BeginDrag Drag PointerUp PointerClick EndDrag PointerExit"):gmatch("%S+") do
            Pointers["On" .. name] = function(_, event) note(name, event.position.x) end
        end
        return Pointers)");

    EXPECT_THAT(CallsOfASwipe<LuaFenuComponent>(), ElementsAre("PointerEnter 50", "PointerDown 50", "PointerUp 150",
                                                               "PointerClick 150", "PointerExit 150"));
    // The drag is made in a single move from 50 to 150, which is why even BeginDrag reports 150.
    EXPECT_THAT(CallsOfASwipe<LuaFenuDragerComponent>(), ElementsAre("BeginDrag 150", "Drag 150", "EndDrag 150"));
    EXPECT_THAT(CallsOfASwipe<LuaFenuPointerAndDragerComponent>(),
                ElementsAre("PointerEnter 50", "PointerDown 50", "BeginDrag 150", "Drag 150", "PointerUp 150",
                            "PointerClick 150", "EndDrag 150", "PointerExit 150"));
}

TEST_F(LuaUiTest, AListCallsItsBoundController) {
    DefineModule("Cell", "return Class()");
    auto& list = Panel("List", {0, 0, 100, 200}).AddComponent<RecyclingList>();
    list.GetGameObject().AddComponent<LoopScrollRectLuaProvider>();
    list.content = &Spawn<RectTransform>("Content", &list.GetTransform());
    list.cellTemplate = &Panel("Cell", {0, 0, 100, 100});
    list.cellTemplate->SetActive(false);
    // Without it the list stops where the finger leaves it, and the set of filled cells is exact.
    list.inertia = false;
    // Gives the cells a Lua object, on which the controller below keeps `item`.
    AddScript(*list.cellTemplate, "Cell");
    SetGlobal("list", list);

    RunLua(R"(
        list.dataSource:BindLua({
            OnFillGridItem = function(_, index, cell) cell.item = index; note("fill", index) end,
            OnSelectItem = function(_, index, cell) note("select", index, "on", cell.item) end,
            OnDragEnd = function() note("released") end,
        })
        list.totalCount = 50
        list:RefillCells())");
    // Cells are 100 high in a view of 200. A swipe of 150 pushes cell 0 out and leaves cells 1, 2
    // and 3 at least partly in view, so NotifySelect(3) reaches these three. The "on" numbers come
    // from `cell.item`, which shows that selecting hands over the same Lua object that filling
    // did.
    Swipe({50, 50}, {50, 200});
    RunLua("list:NotifySelect(3)");
    EXPECT_THAT(TakeCalls(), ElementsAre("fill 0", "fill 1", "fill 2", "fill 3", "released", "select 3 on 1",
                                         "select 3 on 2", "select 3 on 3"));

    // Unbinding silences the fills as well as the end of the drag.
    RunLua("list.dataSource:BindLua(nil)");
    Swipe({50, 50}, {50, 200});
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(LuaUiTest, ClicksAreRoutedToWhateverScriptTheControllerHasThen) {
    // select("#", ...) counts the arguments after `go`. The inner parentheses in tostring((...))
    // cut them to one value and give nil when there are none, where a bare tostring(...) would
    // raise an error.
    DefineModule("Controller", R"(
        local Controller = Class()
        function Controller:OnClickItem(go, ...) note(go.name, select("#", ...), tostring((...))) end
        return Controller)");
    DefineModule("Deaf", "return Class()");
    GameObject& both = Panel("Both", {0, 0, 100, 100});
    both.AddComponent<Toggle>();
    both.AddComponent<Button>();
    GameObject& controller = GameObject::New("Controller");
    SetGlobal("both", both);
    SetGlobal("controller", controller);
    // Only the first call registers anything; a nil callback or a nil object adds no second
    // report. The clicks arrive at the controller's OnClickItem, not at `error`, which would raise
    // if it were called.
    RunLua(R"(CustomUIButtonEvent.AddButtonClick(both, error, controller)
              CustomUIButtonEvent.AddButtonClick(both, nil, controller)
              CustomUIButtonEvent.AddButtonClick(nil, error, controller))");

    // The controller has no script yet, so nothing is reported, but the toggle does turn on. The
    // next tap turns it off, hence "Both 1 false"; the button passes no value, hence "Both 0 nil".
    Tap({50, 50});
    LuaComponent& script = AddScript(controller, "Controller");
    Tap({50, 50});
    EXPECT_THAT(TakeCalls(), ElementsAre("Both 1 false", "Both 0 nil"));

    DestroyImmediate(&script);
    // This script lacks OnClickItem, so one tap raises two errors, one for the toggle and one for
    // the button.
    AddScript(controller, "Deaf");
    Tap({50, 50});
    EXPECT_THAT(TakeUncaught(), ElementsAre(HasSubstr("OnClickItem"), HasSubstr("OnClickItem")));
    RunLua("CustomUIButtonEvent.ClearButtonClick(both)");
    Tap({50, 50});
    EXPECT_THAT(TakeUncaught(), IsEmpty());
}

TEST_F(LuaUiTest, AScriptsTweensOutliveItsHostHarmlessly) {
    GameObject& panel = Panel("Panel", {0, 0, 100, 100});
    SetGlobal("image", panel.RequireComponent<Image>());
    // The fade ends at 0.1 seconds, the scaling at 0.3: a delay of 0.1 and then 0.2 of motion.
    RunLua(R"(
        image:TweenFade(0.5, 0.1):OnComplete(function() note("faded") end)
        image.transform:TweenScale(VantroEngine.Vector3(2, 2, 2), 0.2)
            :SetEase(VantroEngine.Ease.OutBack):SetDelay(0.1):OnComplete(error))");
    StepSeconds(0.2);
    EXPECT_THAT(TakeCalls(), ElementsAre("faded"));

    // Closes Lua at 0.2 seconds, halfway through the scaling. The tween still has to reach 2,
    // though the Lua function it was to call at its end has gone.
    LuaManager::Instance().Close();
    StepSeconds(0.2);
    EXPECT_EQ(panel.GetTransform().LocalScale(), Vector3(2));
}

}  // namespace
}  // namespace vantro
