/*
 * Checks the component that connects an event to a method by the names given in scene text. A
 * `Dial` raises the event, a `Lamp` above it records each call it receives, and a `CallOnEvent`
 * beside the dial joins them. Each test supplies just the part of the wiring it varies, raises the
 * event from C++ and reads the lamp's list.
 */
#include "engine/scene/call_on_event.h"

#include "engine/reflect/registry.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_file.h"
#include "support/engine_test.h"

namespace vantro {
namespace {

struct Dial : Component {
    Event<float> onTurn;

    static void Describe(Description<Dial>& type) {
        type.Name("Dial").Base<Component>();
        // The event is registered under the name that the wiring in `Build` gives as text.
        type.Event("onTurn", &Dial::onTurn);
    }
};

struct Lamp : Component {
    std::vector<std::string> calls;

    static void Describe(Description<Lamp>& type) {
        type.Name("Lamp").Base<Component>();
        // The two methods differ in what they take, which decides whether the event's value is
        // passed on.
        type.Method("Dim", [](Lamp& self, float level) { self.calls.push_back(fmt::format("Dim {}", level)); });
        type.Method("Flash", [](Lamp& self) { self.calls.push_back("Flash"); });
    }
};

class CallOnEventTest : public EngineTest {
protected:
    // A lamp with a dial below it, wired as `wire` says.
    Lamp& Build(const std::string& wire) {
        // Registration comes first, because the scene text names both classes.
        Service<Registry>().Add<Dial, Lamp>();
        // `Build` may run several times in a test, and an earlier lamp would make the lookup by
        // name below ambiguous.
        DestroyImmediate(Service<Scene>().Find("Lamp"));
        // The target ".." is relative to the dial and so means the lamp. `wire` is pasted in as
        // the last keys of the component, so it must be key and value pairs without a trailing
        // comma.
        AddSceneObjects(R"({"objects": [{"name": "Lamp", "components": [{"type": "Lamp"}], "children": [
            {"name": "Dial", "components": [{"type": "Dial"},
                                            {"type": "CallOnEvent", "event": "onTurn", "target": "..", )" +
                        wire + "}]}]}]}");
        return Service<Scene>().Require("Lamp").RequireComponent<Lamp>();
    }

    static Dial& DialOf(Lamp& lamp) { return *lamp.GetGameObject().GetComponentInChildren<Dial>(); }
};

TEST_F(CallOnEventTest, PassesWhatTheMethodTakes) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("method": "Dim")", "Dim 0.5"},
        {R"("method": "Dim", "argument": 2)", "Dim 2"},
        {R"("method": "Flash")", "Flash"},
    };
    // The event raises 0.5 each time. `Dim` receives it unless the wiring has an argument, in
    // which case 2 is passed instead, and `Flash` takes nothing, so the value is dropped.
    for (const auto& [wire, call] : cases) {
        Lamp& lamp = Build(wire);
        DialOf(lamp).onTurn.Raise(0.5f);
        EXPECT_THAT(lamp.calls, ElementsAre(call)) << wire;
    }
}

TEST_F(CallOnEventTest, SurvivesClearingAndFollowsACopy) {
    Lamp& lamp = Build(R"("method": "Flash")");
    Lamp& copy = Instantiate(lamp.GetGameObject()).RequireComponent<Lamp>();
    // The listeners are cleared before the raise, and the wired call must still arrive. It reaches
    // the copied lamp and not the original, since the copy's wiring leads to its own parent.
    DialOf(copy).onTurn.Clear();
    DialOf(copy).onTurn.Raise(0);
    EXPECT_THAT(copy.calls, ElementsAre("Flash"));
    EXPECT_THAT(lamp.calls, IsEmpty());
}

TEST_F(CallOnEventTest, AWrongWireIsNamed) {
    // Building and raising both happen inside `ErrorOf`, so the test requires a clear error
    // without fixing which of the two reports it.
    EXPECT_THAT(ErrorOf([&] { DialOf(Build(R"("method": "Glow")")).onTurn.Raise(0); }), HasSubstr("\"Glow\""));
    EXPECT_EQ(ErrorOf([&] { DialOf(Build(R"("method": "Dim", "argument": "low")")).onTurn.Raise(0); }),
              "Lamp.Dim: argument 1 must be number, not a text");
}

}  // namespace
}  // namespace vantro
