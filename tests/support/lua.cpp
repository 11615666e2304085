/*
 * Runs Lua code in the shared host and lets scripts stand in for modules. The recorder module and
 * TakeCalls meet in the Lua global `recordedCalls`.
 */
#include "support/lua.h"

namespace vantro {

Values RunLua(const std::string& code) {
    return LuaManager::Instance().DoLuaString(code, "test");
}

std::string LuaError(const std::string& code) {
    return ErrorOf([&] { RunLua(code); });
}

void DefineModule(const std::string& path, const std::string& source) {
    // The line break before `end` keeps a source that closes with a comment from swallowing it.
    RunLua(fmt::format("package.preload['{}'] = function(...) {}\nend", path, source));
}

void DefineRecorder() {
    // Looking up a missing function yields one that logs its name and arguments without the
    // instance: `r:Show(true, nil)` becomes "Show true nil".
    DefineModule("Recorder", R"(
        local function recorderOf(_, name)
            return function(_, ...)
                local words = {name}
                for i = 1, select("#", ...) do words[i + 1] = tostring((select(i, ...))) end
                table.insert(recordedCalls, table.concat(words, " "))
            end
        end
        return {New = function() return setmetatable({}, {__index = recorderOf}) end})");
    // Creates the list that the recorder appends to, and drops earlier calls.
    TakeCalls();
}

std::vector<std::string> TakeCalls() {
    const Values calls = RunLua("local calls = recordedCalls or {} recordedCalls = {} return calls");
    return FromValue<std::vector<std::string>>(calls.at(0));
}

}  // namespace vantro
