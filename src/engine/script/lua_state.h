// A Lua state in which every scripted class of the registry can be used.
//
// A script's error reaches C++ as an `Error` with the script's line and a traceback. Once the state is closed, its own
// methods and the functions and tables that came from it do nothing. It may be closed from inside one of its scripts.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/describe.h"
#include "engine/script/lua_file_reader.h"
#include "engine/script/lua_looper.h"

namespace vantro {

class Vm;

class LuaState {
public:
    // All scripts are read through `reader`, for as long as someone else keeps it. The scripts' threads are tasks of
    // `threadRunner`.
    LuaState(std::weak_ptr<LuaFileReader> reader, Component& threadRunner);
    LuaState(const LuaState&) = delete;
    LuaState& operator=(const LuaState&) = delete;
    ~LuaState();

    static void Describe(Description<LuaState>& type);

    // Runs Startup.lua, which gives all other scripts their common tools.
    void Start();
    void Close();

    Values DoFile(const std::string& fileName);
    Values DoString(std::string_view code, const std::string& chunkName);
    Table Require(const std::string& moduleName);  // Null when the module yields no table.

    // By a global's name, in which dots reach into tables. A miss gives null and a warning in the log.
    Function FindFunction(std::string_view name) const;
    Table FindTable(std::string_view name) const;

    const Table& Globals() const { return globals_; }
    const Beats& GetBeats() const { return beats_; }

    void CollectGarbage();

private:
    template <class Handle>
    Handle Find(std::string_view name, std::string_view kindName) const;
    Values CallGlobal(const char* name, const std::string& argument);

    std::shared_ptr<Vm> vm_;
    Table globals_;
    Beats beats_;
};

}  // namespace vantro
