// The interpreter behind a `LuaState`, and the only two doors between C++ and Lua. Errors change their form at each:
// `Run` turns a Lua error into an `Error`, and a function pushed by `PushNative` turns an `Error` into a Lua error.
//
// The handles to its functions and tables share it, so it outlives its closing as an empty shell.
#pragma once

#include <exception>
#include <memory>
#include <utility>

#include <lua.hpp>

#include "engine/script/class_tables.h"

namespace vantro {

class Vm : public std::enable_shared_from_this<Vm> {
public:
    using Native = int (*)(Vm& vm, lua_State* lua);

    explicit Vm(const Registry& registry);
    Vm(const Vm&) = delete;
    Vm& operator=(const Vm&) = delete;

    bool IsOpen() const { return open_; }
    // From here on `Run` does nothing. Scripts that are running go on to their end; then the interpreter is freed.
    void Close();

    // Calls `action(lua)` with an empty stack, in protected mode.
    template <class Action>
    void Run(Action action) {
        RunProtected({[](void* erased, lua_State* lua) { (*static_cast<Action*>(erased))(lua); }, &action});
    }

    // Pops `upvalues` values, which the function finds from `Upvalue(1)` on.
    template <Native native>
    void PushNative(lua_State* lua, int upvalues = 0) {
        lua_pushlightuserdata(lua, this);
        lua_insert(lua, -1 - upvalues);
        lua_pushcclosure(lua, &Gate<native>, upvalues + 1);
    }
    template <Native native>
    static bool IsNative(lua_State* lua, int index) {
        return lua_tocfunction(lua, index) == &Gate<native>;
    }
    static constexpr int UpvalueNumber(int number) { return number + 1; }
    static constexpr int Upvalue(int number) { return lua_upvalueindex(UpvalueNumber(number)); }

    // An anchor keeps a value from the collector. `Anchor` pops the value.
    static int Anchor(lua_State* lua) { return luaL_ref(lua, LUA_REGISTRYINDEX); }
    static void PushAnchored(lua_State* lua, int anchor) { lua_rawgeti(lua, LUA_REGISTRYINDEX, anchor); }
    void Release(int anchor);

    ClassTables classes;
    int proxies = LUA_NOREF;     // The proxy of each object that scripts hold, weakly, by the object's identity.
    int joinInt64 = LUA_NOREF;   // The C API knows no 64-bit integers, so Lua functions make them from two halves
    int splitInt64 = LUA_NOREF;  // and take them apart.

private:
    struct Job {
        void (*run)(void* action, lua_State* lua);
        void* action;
    };

    // For the length of a native call, calls back into Lua go to the thread that made it.
    struct CurrentThread {
        Vm& vm;
        lua_State* previous;
        ~CurrentThread() { vm.current_ = previous; }
    };

    template <Native native>
    static int Gate(lua_State* lua) {
        Vm& vm = *static_cast<Vm*>(lua_touserdata(lua, lua_upvalueindex(1)));
        try {
            const CurrentThread scope{vm, std::exchange(vm.current_, lua)};
            return native(vm, lua);
        } catch (const std::exception& error) {
            PushError(lua, error);
        }
        return lua_error(lua);
    }

    static void PushError(lua_State* lua, const std::exception& error);
    static int RunJob(Vm& vm, lua_State* lua);
    void RunProtected(Job job);
    void FreeIfIdle();

    lua_State* main_;
    lua_State* current_;
    int jobRunner_ = LUA_NOREF;
    int tracer_ = LUA_NOREF;
    int depth_ = 0;
    bool open_ = true;
};

// Whether an error's text comes from a script, and so already says where it happened.
bool HasTraceback(std::string_view message);

}  // namespace vantro
