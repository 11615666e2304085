#include "core/lua/lua_scripted.h"

#include "core/lua/lua_manager.h"

namespace vantro {

void LuaScripted::Describe(Description<LuaScripted>& type) {
    type.Name("Halvork.LuaScripted").Base<Component>().Native();
    type.Field("assetsRef", &LuaScripted::assetsRef);
    type.Field("useRequireLua", &LuaScripted::useRequireLua);
    type.Field("luaPath", &LuaScripted::luaPath);
}

Table LuaScripted::LoadScript(LuaManager& host) {
    scriptName_ = luaPath.substr(luaPath.rfind('/') + 1);
    if (useRequireLua) return host.RequireFile(luaPath);
    host.DoFile(luaPath);
    return nullptr;
}

}  // namespace vantro
