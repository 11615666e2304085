// What the generic binding costs a script, against the least that leaving Lua can cost: a C function that only returns
// a number.
#include <lua.hpp>

#include "comparison.h"
#include "support/lua.h"

namespace vantro {
namespace {

constexpr int callsInLoop = 10'000;

struct World : EngineTest {
    void TestBody() override {}
};

std::string LoopAround(const char* expression) {
    return fmt::format(
        "local subject = subject return function() local last for _ = 1, {} do last = {} end return last end",
        callsInLoop, expression);
}

int ReturnNumber(lua_State* lua) {
    lua_pushnumber(lua, 1);
    return 1;
}

void LuaBareCall(benchmark::State& state) {
    lua_State* lua = luaL_newstate();
    luaL_openlibs(lua);
    lua_register(lua, "subject", &ReturnNumber);
    if (luaL_dostring(lua, LoopAround("subject()").c_str())) throw Error(lua_tostring(lua, -1));
    for (auto _ : state) {
        lua_pushvalue(lua, -1);
        lua_call(lua, 0, 0);
    }
    lua_close(lua);
}

void RunBound(benchmark::State& state, const char* expression) {
    const World world;
    // Below a parent, where the members that are measured have next to nothing to do themselves.
    SetGlobal("subject", GameObject::New("Subject", &GameObject::New("Parent").GetTransform()).GetTransform());
    const Function loop = FromValue<Function>(RunLua(LoopAround(expression)).at(0));
    for (auto _ : state) loop->Call({});
}

void LuaMethodCall(benchmark::State& state) {
    RunBound(state, "subject:GetSiblingIndex()");
}

void LuaPropertyRead(benchmark::State& state) {
    RunBound(state, "subject.childCount");
}

// Each read makes a record and a proxy, which the collector must then finalize.
void LuaVectorRead(benchmark::State& state) {
    RunBound(state, "subject.localScale");
}

BENCHMARK(LuaBareCall);
BENCHMARK(LuaMethodCall);
BENCHMARK(LuaPropertyRead);
BENCHMARK(LuaVectorRead);
const Comparison method("LuaMethodCall", "LuaBareCall", 5);
const Comparison property("LuaPropertyRead", "LuaBareCall", 5);
const Comparison vector("LuaVectorRead", "LuaBareCall");

}  // namespace
}  // namespace vantro
