/*
 * Opens a Lua state, fills it with libraries, classes and the prelude, and gives C++ ways to run
 * code and find values in it. Work on the interpreter goes through Vm::Run. Files and modules are
 * loaded through the globals `dofile` and `require`, looked up at each call, so a script that
 * replaces them changes DoFile and Require as well.
 */
#include "engine/script/lua_state.h"

#include "engine/base/log.h"
#include "engine/reflect/registry.h"
#include "engine/script/handles.h"
#include "engine/script/marshal.h"
#include "engine/script/prelude.h"

namespace vantro {

LuaState::LuaState(std::weak_ptr<LuaFileReader> reader, Component& threadRunner)
    : vm_(std::make_shared<Vm>(Service<Registry>())) {
    // The prelude comes last, when the libraries and classes that it may name are in place.
    vm_->Run([&](lua_State* lua) {
        OpenLibraries(lua);
        PrepareMarshalling(*vm_, lua);
        vm_->classes.Publish(lua);
        RunPrelude(*vm_, lua, std::move(reader), threadRunner);
        globals_ = MakeTableHandle(*vm_, lua, LUA_GLOBALSINDEX);
    });
    // Scripts get the very Beat objects that `beats_` holds, so raising those reaches the
    // listeners that scripts add.
    globals_->Set(Value("UpdateBeat"), ToValue(beats_.update));
    globals_->Set(Value("LateUpdateBeat"), ToValue(beats_.lateUpdate));
    globals_->Set(Value("FixedUpdateBeat"), ToValue(beats_.fixedUpdate));
}

LuaState::~LuaState() {
    Close();
}

void LuaState::Describe(Description<LuaState>& type) {
    type.Name("VantroEngine.LuaState");
}

void LuaState::Start() {
    DoFile("Startup.lua");
}

void LuaState::Close() {
    // A copy, because a script may hold the last reference to this state.
    std::shared_ptr(vm_)->Close();
}

Values LuaState::DoFile(const std::string& fileName) {
    return CallGlobal("dofile", fileName);
}

Values LuaState::DoString(std::string_view code, const std::string& chunkName) {
    Values results;
    vm_->Run([&, vm = vm_.get()](lua_State* lua) {
        // The leading "=" makes Lua show the name as it stands in messages. A syntax error leaves
        // its message on the stack, and `lua_error` raises that.
        if (luaL_loadbuffer(lua, code.data(), code.size(), ("=" + chunkName).c_str()) != 0) lua_error(lua);
        lua_call(lua, 0, LUA_MULTRET);
        // Run starts with an empty stack, so everything from slot 1 on is a result of the chunk.
        results = ReadFrom(*vm, lua, 1);
    });
    return results;
}

Table LuaState::Require(const std::string& moduleName) {
    const Values results = CallGlobal("require", moduleName);
    // A module may return something other than a table. That gives null, just like a missing
    // `require`.
    const Table* table = results.empty() ? nullptr : results.front().If<Table>();
    return table ? *table : nullptr;
}

Function LuaState::FindFunction(std::string_view name) const {
    return Find<Function>(name, "function");
}

Table LuaState::FindTable(std::string_view name) const {
    return Find<Table>(name, "table");
}

void LuaState::CollectGarbage() {
    vm_->Run([](lua_State* lua) { lua_gc(lua, LUA_GCCOLLECT, 0); });
}

template <class Handle>
Handle LuaState::Find(std::string_view name, std::string_view kindName) const {
    // Ends quietly for a closed state, where every lookup would fail and log a warning.
    if (!vm_->IsOpen()) return nullptr;
    Value found(globals_);
    // For "Game.Start" the first turn takes 0 to 4 and looks up "Game" in the globals; the second
    // takes 5 to 10 and looks up "Start" in that. Then `start` is 11, past the size, and the loop
    // ends. The bound is inclusive, so an empty name is still looked up once and does not yield
    // the globals themselves.
    for (size_t start = 0; start <= name.size();) {
        const size_t end = std::min(name.find('.', start), name.size());
        const Table* table = found.If<Table>();
        // Once a step is not a table, the value stays empty for the remaining steps and the search
        // ends in the warning.
        found = table ? (*table)->Get(ToValue(name.substr(start, end - start))) : Value();
        start = end + 1;
    }
    if (const Handle* handle = found.If<Handle>()) return *handle;
    LogWarning("Lua has no {} named {}", kindName, name);
    return nullptr;
}

Values LuaState::CallGlobal(const char* name, const std::string& argument) {
    const Function function = FindFunction(name);
    // FindFunction has already logged a missing global, so the caller just gets no results.
    return function ? function->Call(std::initializer_list<Value>{Value(argument)}) : Values();
}

}  // namespace vantro
