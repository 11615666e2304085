// Classes that between them use every kind of member, and a fixture in which scripts know them.
#pragma once

#include "engine/reflect/registry.h"
#include "support/lua.h"

namespace vantro {

enum class Gear { Low = 1, High = 5 };

inline void Describe(Description<Gear>& type) {
    type.Name("Shop.Machine.Gear").Enumerators({{"Low", Gear::Low}, {"High", Gear::High}});
}

// Thread.WaitFor accepts an object with an isDone member, so a script can hold a thread back with
// an Order and release it by setting the field.
struct Order {
    bool isDone = false;

    static void Describe(Description<Order>& type) {
        type.Name("Order").Constructor<>();
        type.Field("isDone", &Order::isDone);
    }
};

class Machine : public Component {
public:
    Gear gear = Gear::Low;
    int64_t serial = 0;
    Bytes tape;
    std::vector<Vector2> path;
    std::map<std::string, int> stock;
    std::shared_ptr<Order> order = std::make_shared<Order>();
    std::function<int(int)> filter;
    Table memory;
    Event<int> onJam;
    Event<int> onFull;
    int turns = 0;

    static void Describe(Description<Machine>& type) {
        type.Name("Shop.Machine").Base<Component>();
        type.Field("gear", &Machine::gear);
        type.Field("serial", &Machine::serial);
        type.Field("tape", &Machine::tape);
        type.Field("path", &Machine::path);
        type.Field("stock", &Machine::stock);
        type.Field("order", &Machine::order);
        type.Field("filter", &Machine::filter);
        type.Field("memory", &Machine::memory);
        type.Field("turns", &Machine::turns).ReadOnly();
        type.Property("secret", &Machine::turns).Native();
        type.Event("onJam", &Machine::onJam);
        type.Event("onFull", &Machine::onFull);
        // Defaults fills the last parameter, so Feed(3) gives "3+7", while a single string
        // argument selects the overload below.
        type.Method("Feed", [](Machine&, int count, int more) { return fmt::format("{}+{}", count, more); })
            .Defaults(7);
        type.Method("Feed", [](Machine&, const std::string& name) { return name; });
        // Calls a copy, so that a filter which replaces itself on the machine does not destroy the
        // function that is still running. An empty filter throws std::bad_function_call.
        type.Method("Filter", [](Machine& self, int value) { return std::function(self.filter)(value); });
        type.Method("Break", [](Machine&) { throw Error("A cog is missing"); });
        type.Method("Turn", &Machine::Turn);
        type.StaticMethod("Echo", [](const Many& values) { return values; });
    }

private:
    // Counts one turn for each frame waited, so turns equals times at the end and Turn(0) ends
    // without waiting. Runs on the same machine share turns, and a later one sets it back to 0.
    Task Turn(int times) {
        // Made before the check, so the gear returns to Low on an error and on an early stop as
        // well as at the normal end.
        const ScopeGuard rest([this] { gear = Gear::Low; });
        if (times < 0) throw Error("It turns one way only");
        for (turns = 0; turns < times; ++turns) co_await NextFrame();
    }
};

class SecretMachine : public Machine {
public:
    static void Describe(Description<SecretMachine>& type) {
        type.Name("Shop.SecretMachine").Base<Machine>().Native();
        type.Method("Confess", [](SecretMachine&) {});
    }
};

class WorkshopTest : public EngineTest {
protected:
    // The types must be registered before Extend can add to Machine and before a machine is handed
    // to scripts as m.
    WorkshopTest() {
        Registry& registry = Service<Registry>();
        registry.Add<Gear, Order, Machine, SecretMachine>();
        registry.Extend<Machine>().Method("Oil", [](Machine&) { return "oiled"; });
        machine = &Spawn<Machine>("Press");
        SetGlobal("m", machine);
        RunLua("V = VantroEngine");
    }

    // Lets tests read the state of m directly in C++, without going through the binding.
    Ref<Machine> machine;
};

}  // namespace vantro
