/*
 * Exercises the message bus and the object pool, partly from C++ and partly through Lua, since
 * both sides share them. The bus tests cover the order of calls, the matching of handler
 * signatures, and which names survive a cleanup. The pool tests follow items as they are created,
 * handed out, returned and found again by name or by class. Log output and Lua assertions carry
 * most of the results back.
 */
#include "core/services/messenger.h"
#include "core/services/messenger_behaviour.h"
#include "core/services/pool_manager.h"
#include "engine/scene/scene.h"
#include "support/lua.h"

namespace vantro {
namespace {

using MessageBus = EngineTest;
using ObjectPool = EngineTest;

TEST_F(MessageBus, CallsTheHandlersListedWhenTheDispatchBegan) {
    SetGlobal("own", Spawn<MessengerBehaviour>());
    // The same script runs against the shared Messenger and against a behaviour's own bus. The
    // second is wrapped in a table that forwards each call to the object with itself as the first
    // argument, so both are called with a dot.
    for (const char* bus : {"Messenger",
                            "setmetatable({}, {__index = function(_, name)"
                            "    return function(...) return own[name](own, ...) end end})"}) {
        // The handlers are a, b, a. During the first dispatch b removes itself and one a, yet the
        // last a still runs, giving "a", "b", "a". One a is left for the second dispatch, and
        // after its removal the third is silent.
        RunLua(std::string("local Bus = ") + bus + R"(
            local function a() print("a") end
            local function b() print("b") Bus.RemoveListener("go", b) Bus.RemoveListener("go", a) end
            for _, handler in ipairs({a, b, a}) do Bus.AddListener("go", handler) end
            Bus.DispatchEvent("go")
            Bus.DispatchEvent("go")
            Bus.RemoveListener("go", a)
            Bus.DispatchEvent("go")
            assert(not Bus.HasEventListener("go") and not pcall(Bus.AddListener, "go", nil)))");
        EXPECT_THAT(TakeLog(), ElementsAre("a", "b", "a", "a"));
    }
}

TEST_F(MessageBus, RefusesMixedSignatures) {
    Messenger& bus = Service<Messenger>();
    std::string heard;
    // With 1 and "abc" the handler stores "bc", which shows that both arguments arrived in order
    // and with their types.
    const Function handler = MakeHandler<int, std::string>([&](int n, std::string text) { heard = text.substr(n); });
    bus.AddListener("score", handler);
    // Assigning the table to itself sends it through Lua and back, and the typed handler must
    // still work afterwards. OnListenerAdding alone creates an entry without a handler, which the
    // "empty" cases below rely on.
    RunLua("Messenger.eventTable = Messenger.eventTable Messenger.OnListenerAdding('empty', print)");
    bus.DispatchEvent("score", 1, "abc");
    EXPECT_EQ(heard, "bc");

    const std::pair<const char*, const char*> cases[] = {
        {"Messenger.AddListener('score', print)",
         "score. Current listeners have type Callback<integer, text> and listener being added has type Callback"},
        {"Messenger.RemoveListener('score', print)", "listener being removed has type Callback"},
        {"Messenger.RemoveListener('empty', print)", "event type \"empty\" but current listener is null."},
        {"Messenger.DispatchEvent('score')", "Broadcasting message \"score\" but listeners have a different signature"},
        {"Messenger.DispatchEvent('empty')", "Broadcasting message \"empty\""},
    };
    for (const auto& [code, message] : cases) EXPECT_THAT(LuaError(code), HasSubstr(message));

    bus.RemoveListener("score", handler);
    EXPECT_FALSE(bus.HasEventListener("score"));

    auto& own = Spawn<MessengerBehaviour>();
    own.AddListener("score", handler);
    // On a behaviour's own bus the error for a wrong signature is just the event's name.
    EXPECT_EQ(ErrorOf([&] { own.DispatchEvent("score"); }), "score");
}

TEST_F(MessageBus, OutlivesScenesAndKeepsOnlyPermanentNamesWhenItsKeeperIsDisabled) {
    RunLua("Messenger.AddListener('a', print) Messenger.AddListener('b', print) Messenger.MarkAsPermanent('b')");
    // The bus and its helper object both have to survive this, as the helper is looked up by name
    // below.
    Service<Scene>().Clear();
    EXPECT_TRUE(Service<Messenger>().HasEventListener("a"));
    // Disabling the helper triggers the cleanup: "a" goes, and "b" stays because it was marked as
    // permanent.
    Service<Scene>().Require("MessengerHelper").SetActive(false);
    RunLua("Messenger.PrintEventTable()");
    EXPECT_THAT(TakeLog(), ElementsAre("\t\t\t=== MESSENGER PrintEventTable ===", "\t\t\tb\t\tCallback", "\n"));
}

TEST_F(MessageBus, AnEmptyEntryIsAnErrorUntilItIsRemoved) {
    RunLua("Messenger.OnListenerAdding('a', print)");
    EXPECT_THAT(LuaError("Messenger.DispatchEvent('a')"),
                HasSubstr(Eval<std::string>("Messenger.CreateBroadcastSignatureException('a').Message")));
    EXPECT_THAT(LuaError("Messenger.OnListenerRemoving('a', print)"), HasSubstr("but current listener is null."));
    // OnListenerRemoved drops an entry that has no handler left. Cleanup must also respect tables
    // that a script has assigned: "kept" is in permanentMessages and stays, "dropped" is not.
    RunLua(R"(
        Messenger.OnListenerRemoved("a")
        assert(not Messenger.HasEventListener("a"))
        Messenger.eventTable = {kept = {print}, dropped = {print}}
        Messenger.permanentMessages = {"kept"}
        Messenger.Cleanup()
        assert(Messenger.HasEventListener("kept") and not Messenger.HasEventListener("dropped")))");
}

TEST_F(ObjectPool, RefillsAndHandsOutTheOldestFirst) {
    Spawn<PoolManager>();
    SetGlobal("star", GameObject::New("Star").GetTransform());
    // The first Get finds nothing and makes five, handing out the first and leaving four idle.
    // Those four satisfy Init(star, 4), whereas Init(star, 5) adds five more, making ten.
    // Returning the same item twice under "Moon" stores it once, so the second Get must yield
    // another. The key is the name given on return, not the item's own.
    RunLua(R"(
        pool = PoolManager.Instance
        local shelf = pool.transform
        local first = pool:Get(star)
        assert(first == shelf:GetChild(0) and first.name == "Star" and first.gameObject.activeSelf)
        assert(shelf.childCount == 5 and not shelf:GetChild(1).gameObject.activeSelf)
        pool:Init(star, 4)
        assert(shelf.childCount == 5)
        pool:Init(star, 5)
        assert(shelf.childCount == 10)

        pool:BackToPool("Moon", first)
        pool:BackToPool("Moon", first)
        local moon = VantroEngine.GameObject("Moon")
        assert(pool:Get(moon) == first and pool:Get(moon) ~= first)
        assert(not pcall(pool.Get, pool, shelf))
        Halvork.Util.ClearChild(shelf))");
    // The script has just cleared the shelf, idle items included. After this frame Get must still
    // come up with a live, active item.
    Step();
    EXPECT_TRUE(Eval<bool>("pool:Get(star).gameObject.activeSelf"));
}

TEST_F(ObjectPool, KeysTypedItemsByTheirClass) {
    auto& pool = Spawn<PoolManager>();
    auto& original = Spawn<MessengerBehaviour>("Post");
    pool.BackToPool<MessengerBehaviour>(original);
    // The prototype is called "Other", yet the returned item is found, because the typed calls go
    // by class and not by the object's name.
    EXPECT_EQ(&pool.Get<MessengerBehaviour>(GameObject::New("Other").GetTransform()), &original.GetTransform());
    // Returning it has also renamed it from "Post" to the class name.
    EXPECT_EQ(original.Name(), "MessengerBehaviour");
}

}  // namespace
}  // namespace vantro
