// What a new state has before any script of the content runs.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/script/lua_file_reader.h"
#include "engine/script/vm.h"

namespace vantro {

// The standard libraries, and the JSON module as "cjson" and "cjson.safe".
void OpenLibraries(lua_State* lua);

// Ties the standard functions to the engine (`print` to the log; `require`, `dofile` and `loadfile` to the reader;
// `math.random` to the run's seed), and adds `typeof` and `VantroEngine.RunThread`.
void RunPrelude(Vm& vm, lua_State* lua, std::weak_ptr<LuaFileReader> reader, Component& threadRunner);

}  // namespace vantro
