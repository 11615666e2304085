/*
 * Prepares a state for scripts in two steps. OpenLibraries loads the standard libraries and the
 * JSON module; RunPrelude then runs a Lua chunk that replaces the loading and printing functions
 * with ones that call C++ lambdas. The chunk indexes `math`, `package` and `VantroEngine`, so
 * these must exist before it runs.
 */
#include "engine/script/prelude.h"

#include <climits>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/reflect/describe.h"
#include "engine/script/marshal.h"
#include "engine/script/script_threads.h"

// The module's package installs no header.
extern "C" int luaopen_cjson(lua_State* lua);
extern "C" int luaopen_cjson_safe(lua_State* lua);

namespace vantro {
namespace {

// `search` strips ".lua" before it turns dots into slashes, or "Panels/Home.lua" would become
// "Panels/Home/lua". For "Panels.Home" it returns a loader that requires "Panels/Home", so both
// names share one loaded module. Of the standard loaders only the first, for package.preload, is
// kept. `print` counts with `select`, so nil arguments are printed too.
constexpr std::string_view prelude = R"lua(
    local read, log, classOf, runThread, seed = ...
    typeof, VantroEngine.RunThread = classOf, runThread
    math.randomseed(seed)

    function print(...)
        local words = {...}
        for i = 1, select("#", ...) do words[i] = tostring(words[i]) end
        log(table.concat(words, "\t"))
    end

    local function stem(path) return (path:gsub("%.lua$", "")) end

    function loadfile(path)
        local text = read(path)
        if not text then return nil, "There is no script " .. path end
        return loadstring(text, "@" .. stem(path) .. ".lua")
    end

    function dofile(path) return assert(loadfile(path))() end

    -- "Panels.Home", "Panels/Home" and "Panels/Home.lua" are one module, loaded once.
    local function search(name)
        local path = stem(name):gsub("%.", "/")
        if path ~= name then return function() return require(path) end end
        local text = read(path)
        if not text then return "\n\tno script " .. path .. ".lua" end
        return assert(loadstring(text, "@" .. path .. ".lua"))
    end
    package.loaders = {package.loaders[1], search}
)lua";

// "_LOADED" in the registry is the table behind package.loaded, so `require` finds the module
// there without a search.
void OpenModule(lua_State* lua, const char* name, lua_CFunction open) {
    lua_getfield(lua, LUA_REGISTRYINDEX, "_LOADED");
    lua_pushcfunction(lua, open);
    lua_call(lua, 0, 1);
    lua_setfield(lua, -2, name);
    lua_pop(lua, 1);
}

template <class Lambda>
Value AsFunction(Lambda lambda) {
    return ToValue(std::function(std::move(lambda)));
}

// A class stands for itself and an instance for its type. A value with neither, such as a number,
// is an error.
const Type* ClassOf(const Value& classOrInstance) {
    const auto* type = classOrInstance.If<const Type*>();
    if (type) return *type;
    if (!classOrInstance.InstanceType()) throw Error("typeof takes a class, not {}", classOrInstance.KindName());
    return classOrInstance.InstanceType();
}

}  // namespace

void OpenLibraries(lua_State* lua) {
    luaL_openlibs(lua);
    OpenModule(lua, "cjson", &luaopen_cjson);
    OpenModule(lua, "cjson.safe", &luaopen_cjson_safe);
    // Drops whatever is on the stack, including anything the caller had put there.
    lua_settop(lua, 0);
}

void RunPrelude(Vm& vm, lua_State* lua, std::weak_ptr<LuaFileReader> reader, Component& threadRunner) {
    const auto read = [reader = std::move(reader)](const std::string& path) {
        // Locked anew for each read, so the state does not keep the reader alive. Once the reader
        // is gone, a script counts as not found.
        const std::shared_ptr<LuaFileReader> present = reader.lock();
        return present ? present->ReadFile(path) : std::nullopt;
    };
    const auto runThread = [runner = Ref(&threadRunner)](const Function& step) {
        if (!step) throw Error("A thread needs a function");
        return runner->StartTask(RunScriptThread(step));
    };
    // From a copy, so that building a state takes no number out of the run's sequence.
    const int seed = Random(Service<Random>()).Range(0, INT_MAX);
    // The order must match the names that the chunk takes from `...` in its first line.
    const Value arguments[] = {AsFunction(read), AsFunction([](const std::string& text) { LogInfo(text); }),
                               AsFunction(&ClassOf), AsFunction(runThread), ToValue(seed)};

    if (luaL_loadbuffer(lua, prelude.data(), prelude.size(), "=prelude") != 0) lua_error(lua);
    // The chunk lies below its arguments, as lua_call expects. An error leaves as a Lua error, so
    // a protected call must surround this function.
    lua_call(lua, PushAll(vm, lua, arguments), 0);
}

}  // namespace vantro
