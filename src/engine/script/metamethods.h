// What happens when a script reads, assigns or calls a member: the same few functions serve every described class.
#pragma once

#include "engine/script/vm.h"

namespace vantro {

// Their upvalue is the class's table of members.
int GetOfInstance(Vm& vm, lua_State* lua);
int SetOfInstance(Vm& vm, lua_State* lua);

int GetOfClass(Vm& vm, lua_State* lua);
int SetOfClass(Vm& vm, lua_State* lua);
int Construct(Vm& vm, lua_State* lua);

// Their upvalue is the address of the `Member`.
int CallMethod(Vm& vm, lua_State* lua);
int Negate(Vm& vm, lua_State* lua);

int AreSameRecord(Vm& vm, lua_State* lua);
int ShowValue(Vm& vm, lua_State* lua);

}  // namespace vantro
