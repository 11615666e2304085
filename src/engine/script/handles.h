// Lua functions and tables as C++ holds them. Once their state is closed they do nothing and read as empty.
#pragma once

#include "engine/reflect/value.h"
#include "engine/script/vm.h"

namespace vantro {

Function MakeFunctionHandle(Vm& vm, lua_State* lua, int index);
Table MakeTableHandle(Vm& vm, lua_State* lua, int index);

// Pushes what the handle stands for. False, with nothing pushed, when it is not one of this state's.
bool PushIfOwn(const Vm& vm, lua_State* lua, const Callable& function);
bool PushIfOwn(const Vm& vm, lua_State* lua, const ScriptTable& table);

}  // namespace vantro
