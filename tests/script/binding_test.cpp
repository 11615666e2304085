/*
 * Drives the Lua binding from both sides: scripts use C++ objects by name, and C++ reads back what
 * the scripts did. The fixture supplies a machine that scripts see as `m` and tests as `machine`,
 * so a change made on one side can be checked on the other. The tests cover value conversion,
 * error messages, listeners, and the identity and lifetime of the proxies that stand for C++
 * objects.
 */
#include "engine/scene/transform.h"
#include "script/workshop.h"

namespace vantro {
namespace {

using Binding = WorkshopTest;

// A transform with one extra property, used to see whether an existing proxy learns of a richer
// class.
class Gantry : public Transform {
public:
    static void Describe(Description<Gantry>& type) {
        type.Name("Gantry").Base<Transform>().Property("span", [](Gantry&) { return 3; });
    }
};

TEST_F(Binding, ClassesAndValuesBehaveAsScriptsExpect) {
    // `SecretMachine` is not visible to scripts by name. An instance still works, but appears as
    // the nearest class they know, `Shop.Machine`.
    SetGlobal("secret", Spawn<SecretMachine>());
    // Each expression is evaluated on its own. Several guard details that are easy to lose: a nil
    // at the end of an argument list still counts, a method without a result returns no value
    // instead of nil, and fetching an object twice gives the very same proxy, so it can serve as a
    // table key.
    for (const char* truth : {
             "m.name == 'Press' and m:Oil() == 'oiled'",
             "m:Feed(2) == '2+7' and m:Feed(2, 3) == '2+3' and m:Feed('tin') == 'tin'",
             "m.gear == Shop.Machine.Gear.Low and Shop.Machine.Gear.High == 5",
             "rawequal(m.gameObject:GetComponent(typeof(Shop.Machine)), m) and m:GetComponent('Machine') == m",
             "m:GetType() == typeof(Shop.Machine) and tostring(Shop.Machine) == 'Shop.Machine'",
             "Shop.SecretMachine == nil and secret:GetType() == Shop.Machine and secret:Oil() == 'oiled'",
             "m.order == m.order and m.order ~= Order()",
             "V.GameObject('Crate').name == 'Crate' and V.GameObject.New().name == 'GameObject'",
             "V.Vector3(1, 2, 3) * 2 - V.Vector3.one == V.Vector3.New(1, 3, 5)",
             "-(2 * V.Vector2(1, 2) / 4) == V.Vector2(-0.5, -1) and V.Vector2() ~= V.Vector3()",
             "tostring(V.Vector3(1, 0.1)) == 'Vector3(x=1, y=0.1, z=0)' and tostring(m) == 'Press (Shop.Machine)'",
             "select('#', Shop.Machine.Echo(1, nil, 'x', nil)) == 4 and select('#', m.gameObject:SetActive(true)) == 0",
             "Shop.Machine.Echo(print) == print and Shop.Machine.Echo(typeof) ~= nil and Shop.Machine.Echo(_G) == _G",
             "Shop.Machine.Echo(io.stdout) == nil and Shop.Machine.Echo(require('cjson').null) == nil",
             "require('cjson').decode('[1,2]')[2] == 2 and require('cjson.safe').decode('{') == nil",
         }) {
        EXPECT_TRUE(Eval<bool>(truth)) << truth;
    }
}

TEST_F(Binding, CollectionsBytesAndLongIntegersCrossWithoutLoss) {
    // The tape holds a zero byte and a byte above 127, so it passes only if the text is moved by
    // length and without any character conversion.
    RunLua(R"(
        m.path = {V.Vector2(1, 2), V.Vector2(3, 4)}
        m.stock = {tin = 2, zinc = 5}
        m.tape = "a\0\255"
        assert(#m.path == 2 and m.path[2].y == 4 and m.stock.zinc == 5 and m.tape == "a\0\255"))");
    EXPECT_THAT(machine->path, ElementsAre(Vector2(1, 2), Vector2(3, 4)));
    EXPECT_EQ(machine->stock.at("tin"), 2);
    EXPECT_THAT(machine->tape, ElementsAre('a', 0, 255));

    // Lua's ordinary numbers are doubles, which cannot hold 2^53 + 1. Adding 1 inside the script
    // also proves that arithmetic stays exact. The largest value used is INT64_MAX - 1, so the
    // addition cannot overflow.
    for (const int64_t serial :
         {int64_t{-5}, (int64_t{1} << 53) + 1, INT64_MAX - 1, INT64_MIN, -(int64_t{1} << 60) - 3}) {
        machine->serial = serial;
        RunLua("m.serial = m.serial + 1");
        EXPECT_EQ(machine->serial, serial + 1);
    }
}

TEST_F(Binding, MistakesAreErrorsThatNameTheMemberAndTheLine) {
    SetGlobal("secret", Spawn<SecretMachine>());
    SetGlobal("gone", Spawn<Machine>("Gone"));
    RunLua("V.Object.Destroy(gone.gameObject)");
    // Destruction waits for the end of the frame, so without this step `gone` would still be
    // usable in the cases below.
    Step();

    const std::pair<std::string, const char*> cases[] = {
        {"m:Feed({})", "Shop.Machine.Feed does not take (a table)"},
        {"m.Oil()", "Shop.Machine.Oil: the instance must be Shop.Machine, not nil"},
        {"m:Break()", "Shop.Machine.Break: A cog is missing"},
        {"m.gear = 2", "Shop.Machine.gear must be Shop.Machine.Gear, not 2"},
        {"m.path = {1}", "Shop.Machine.path must be list of VantroEngine.Vector2"},
        {"m.turns = 1", "Shop.Machine.turns cannot be assigned"},
        {"m.Oil = print", "\"Oil\" cannot be assigned"},
        {"Shop.Machine.Gear.Low = 2", "\"Low\" cannot be assigned"},
        {"x = m.secret", "Shop.Machine has no member \"secret\""},
        {"secret:Confess()", "Shop.Machine has no member \"Confess\""},
        {"x = Shop.Machine.gear", "Shop.Machine.gear: the instance must be"},
        {"Shop.Machine()", "Shop.Machine.New cannot be called"},
        {"x = gone.gear", "Shop.Machine.gear: the instance must be Shop.Machine, not a destroyed object"},
        {"x = gone.onJam", "Shop.Machine.onJam: the instance must be Shop.Machine, not a destroyed object"},
        {"m.transform:GetChild(3)", "VantroEngine.Transform.GetChild"},
        {"m.onJam = print", "Shop.Machine.onJam is an event"},
        {"m.onJam = m.onFull + print", "Shop.Machine.onJam is an event"},
        {"m.onJam:AddListener(nil)", "Shop.Machine.onJam must be a function"},
    };
    for (const auto& [code, message] : cases) {
        const std::string error = LuaError("\n" + code);
        EXPECT_THAT(error, testing::StartsWith("test:2: ")) << code;
        EXPECT_THAT(error, HasSubstr(message)) << code;
        EXPECT_THAT(error, HasSubstr("stack traceback:")) << code;
    }
}

TEST_F(Binding, AnErrorInACallbackCrossesBothWaysWithOneTraceback) {
    const std::string error = LuaError("m.filter = function() error('clogged') end\nm:Filter(1)");
    EXPECT_THAT(error, testing::StartsWith("test:1: clogged"));
    EXPECT_THAT(error, HasSubstr("test:2: in main chunk"));
    // The first and the last occurrence are the same, so the traceback was not added a second time
    // on the way through C++.
    EXPECT_EQ(error.find("stack traceback"), error.rfind("stack traceback"));

    EXPECT_THAT(LuaError("error({})"), HasSubstr("raised a table"));
    // The filter calls itself through C++ without end, which must become an error before the
    // native stack runs out.
    EXPECT_THAT(LuaError("m.filter = function(n) return m:Filter(n) + 1 end m:Filter(1)"), HasSubstr("too deeply"));
    // Here the callback is set and called inside a coroutine, so it has to work on a Lua thread
    // other than the main one.
    EXPECT_EQ(Eval<int>("coroutine.wrap(function() m.filter = math.abs return m:Filter(-4) end)()"), 4);
}

TEST_F(Binding, ScriptsAddAndRemoveListeners) {
    // The listeners become first, second, first, and the sum stored in `_` leaves the event alone,
    // so raising 1 gives 1, -1, 1. Subtracting `first` removes its last entry only, and raising 2
    // gives 2, -2. After `RemoveListener`, the 3 raised from C++ reaches `second` alone as -3.
    RunLua(R"(
        heard = {}
        local function first(n) table.insert(heard, n) end
        local function second(n) table.insert(heard, -n) end
        m.onJam:AddListener(first)
        m.onJam = m.onJam + second + first
        local _ = m.onJam + second
        m.onJam:Invoke(1)
        m.onJam = m.onJam - first
        m.onJam:Invoke(2)
        m.onJam:RemoveListener(first))");
    machine->onJam.Raise(3);
    // With all listeners gone, the 4 must leave no trace in the list.
    RunLua("m.onJam:RemoveAllListeners() m.onJam:Invoke(4)");
    EXPECT_THAT(Eval<std::vector<int>>("heard"), ElementsAre(1, -1, 1, 2, -2, -3));
}

TEST_F(Binding, AProxyFollowsItsTransformIntoARicherClass) {
    RunLua("t = m.transform");
    // The gantry takes over as the object's transform. The proxy that the script already holds
    // must then offer `span` and still be the one that `m.transform` returns.
    machine->GetGameObject().AddComponent<Gantry>();
    EXPECT_TRUE(Eval<bool>("t.span == 3 and rawequal(t, m.transform)"));
}

TEST_F(Binding, ACollectedProxyLetsGoOfWhatItHeld) {
    // A weak pointer observes the order without keeping it alive, so the proxy's own hold is what
    // gets tested.
    const std::weak_ptr<Order> order = machine->order;
    // The machine lets go of the order here, and the proxy in `kept` is all that keeps it alive
    // through the collection.
    RunLua("kept = m.order m.order = nil collectgarbage()");
    EXPECT_FALSE(order.expired());
    RunLua("kept = nil collectgarbage()");
    EXPECT_TRUE(order.expired());
}

TEST_F(Binding, PrintGoesToTheLog) {
    // Empties the log first, so that the comparison sees just the printed line.
    TakeLog();
    RunLua("print('a', nil, 2, m)");
    EXPECT_THAT(TakeLog(), ElementsAre("a\tnil\t2\tPress (Shop.Machine)"));
}

}  // namespace
}  // namespace vantro
