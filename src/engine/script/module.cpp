/*
 * Adds the types that scripts meet through the binding to the registry.
 */
#include "engine/script/module.h"

#include "engine/reflect/registry.h"
#include "engine/script/lua_state.h"
#include "engine/script/script_event.h"

namespace vantro {

void RegisterScript(Registry& registry) {
    registry.Add<LuaState, LuaLooper, Beat, ScriptEvent>();
}

}  // namespace vantro
