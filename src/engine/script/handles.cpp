/*
 * Lets C++ hold Lua functions and tables beyond the call that produced them. A Handle anchors the
 * value in its state and keeps the Vm object alive; the two subclasses add calls and table access.
 * Their operations go through With, which enters the state, puts the value in slot 1 and copies
 * the result out. PushIfOwn goes the other way and gives a state back its own value rather than a
 * wrapper.
 */
#include "engine/script/handles.h"

#include "engine/base/error.h"
#include "engine/script/marshal.h"

namespace vantro {
namespace {

// A table with holes may claim any length, however few entries it has.
constexpr size_t longestList = size_t{1} << 22;

class Handle {
public:
    Handle(Vm& vm, lua_State* lua, int index) : vm_(vm.shared_from_this()), address_(lua_topointer(lua, index)) {
        // Anchor takes the value off the stack, so it gets a copy and the caller's stack stays as
        // it was.
        lua_pushvalue(lua, index);
        anchor_ = Vm::Anchor(lua);
    }
    // A copy would release the same anchor a second time.
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { vm_->Release(anchor_); }

    bool PushIn(const Vm& vm, lua_State* lua) const {
        // An anchor is only a number, and in another state the same number may stand for another
        // value.
        if (&vm == vm_.get()) Vm::PushAnchored(lua, anchor_);
        return &vm == vm_.get();
    }

protected:
    // Calls `action(vm, lua)` with the value alone on the stack. The action may outlive the handle.
    template <class Result, class Action>
    Result With(Action action) const {
        // Stays as the empty result if the action does not run.
        Result result{};
        vm_->Run([&, vm = vm_.get()](lua_State* lua) {
            Vm::PushAnchored(lua, anchor_);
            // Uses only locals from here on. The script that runs may drop the last reference to
            // this handle, so the anchor is read before the action and the Vm pointer is captured
            // by value.
            result = action(*vm, lua);
        });
        return result;
    }

    // A later state may put something else at the same address.
    const void* Address() const { return vm_->IsOpen() ? address_ : this; }

private:
    std::shared_ptr<Vm> vm_;
    const void* address_;
    int anchor_ = LUA_NOREF;
};

class FunctionHandle final : public Callable, public Handle {
public:
    using Handle::Handle;

    Values Call(std::span<const Value> arguments) override {
        return With<Values>([arguments](Vm& vm, lua_State* lua) {
            // The call replaces the function in slot 1 and its arguments by the results, so all
            // that is on the stack from slot 1 on is a result.
            lua_call(lua, PushAll(vm, lua, arguments), LUA_MULTRET);
            return ReadFrom(vm, lua, 1);
        });
    }

    const void* Identity() const override { return Address(); }
};

class TableHandle final : public ScriptTable, public Handle {
public:
    using Handle::Handle;

    Value Get(const Value& key) const override {
        return With<Value>([&](Vm& vm, lua_State* lua) {
            Push(vm, lua, key);
            // Honours `__index`, as the `lua_settable` in Set honours `__newindex`, so a script's
            // metatable sees these accesses and may raise an error.
            lua_gettable(lua, 1);
            return Read(vm, lua, 2);
        });
    }

    void Set(const Value& key, const Value& value) override {
        With<bool>([&](Vm& vm, lua_State* lua) {
            Push(vm, lua, key);
            Push(vm, lua, value);
            lua_settable(lua, 1);
            return true;
        });
    }

    Values Items() const override {
        return With<Values>([](Vm& vm, lua_State* lua) {
            const size_t length = lua_objlen(lua, 1);
            // Checked before the reserve, which would otherwise ask for memory by the claimed
            // length.
            if (length > longestList) throw Error("A list of {} items is too long", length);
            Values items;
            items.reserve(length);
            for (size_t i = 1; i <= length; ++i, lua_pop(lua, 1)) {
                // Holes are read as well, so the item at Lua index 3 is always at position 2 here.
                lua_rawgeti(lua, 1, static_cast<int>(i));
                items.push_back(Read(vm, lua, 2));
            }
            return items;
        });
    }

    Values Keys() const override {
        return With<Values>([](Vm& vm, lua_State* lua) {
            Values keys;
            // Pops only the value, since `lua_next` goes on from the key. Read must not convert
            // that key in place, or the walk would lose its position.
            for (lua_pushnil(lua); lua_next(lua, 1); lua_pop(lua, 1)) keys.push_back(Read(vm, lua, 2));
            return keys;
        });
    }

    Table Metatable() const override {
        return With<Table>(
            [](Vm& vm, lua_State* lua) { return lua_getmetatable(lua, 1) ? MakeTableHandle(vm, lua, 2) : nullptr; });
    }

    const void* Identity() const override { return Address(); }
};

}  // namespace

Function MakeFunctionHandle(Vm& vm, lua_State* lua, int index) {
    return std::make_shared<FunctionHandle>(vm, lua, index);
}

Table MakeTableHandle(Vm& vm, lua_State* lua, int index) {
    return std::make_shared<TableHandle>(vm, lua, index);
}

bool PushIfOwn(const Vm& vm, lua_State* lua, const Callable& function) {
    // A Callable that is not a Lua function fails the cast, and the caller has to push it in some
    // other way.
    const auto* handle = dynamic_cast<const FunctionHandle*>(&function);
    return handle && handle->PushIn(vm, lua);
}

bool PushIfOwn(const Vm& vm, lua_State* lua, const ScriptTable& table) {
    const auto* handle = dynamic_cast<const TableHandle*>(&table);
    return handle && handle->PushIn(vm, lua);
}

}  // namespace vantro
