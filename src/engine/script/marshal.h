// Moves `Value`s onto the Lua stack and off it.
//
// An object or a record is a proxy: a userdata that holds the value. Lists and maps become new plain tables, a class
// its class table, and an integer too large for a number a 64-bit integer. What has no value (a thread, a file) reads
// as nil, and so does a table of another state.
#pragma once

#include <span>

#include "engine/reflect/value.h"
#include "engine/script/vm.h"

namespace vantro {

void PrepareMarshalling(Vm& vm, lua_State* lua);

void Push(Vm& vm, lua_State* lua, const Value& value);
int PushAll(Vm& vm, lua_State* lua, std::span<const Value> values);  // Returns how many.

Value Read(Vm& vm, lua_State* lua, int index);
Values ReadFrom(Vm& vm, lua_State* lua, int first);  // Up to the top.

// The value in the proxy at `index`; nil for anything else.
const Value& Proxied(const Vm& vm, lua_State* lua, int index);
// The `__gc` of every proxy.
int ReleaseProxy(Vm& vm, lua_State* lua);

}  // namespace vantro
