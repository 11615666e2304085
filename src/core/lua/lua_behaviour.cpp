#include "core/lua/lua_behaviour.h"

#include "core/lua/lua_manager.h"

namespace vantro {

void LuaBehaviour::Describe(Description<LuaBehaviour>& type) {
    type.Name("Halvork.LuaBehaviour").Base<LuaScripted>();
    type.Method("CallLuaFun", &LuaBehaviour::CallLuaFun);
    type.Method("CSCallLuaFun", &LuaBehaviour::CSCallLuaFun);
}

void LuaBehaviour::CallLuaFun(const std::string& luaFunc) {
    if (LuaManager::IsInited()) CallScript(luaFunc);
}

void LuaBehaviour::CSCallLuaFun(const std::string& param) {
    if (LuaManager::IsInited()) CallScript("OnCSCall", {Value(param)});
}

void LuaBehaviour::Awake() {
    LuaManager& host = LuaManager::Instance();
    if (luaPath.empty()) return;
    LoadScript(host);
    CallScript("Awake", {ToValue(GetGameObject()), ToValue(assetsRef)});
}

void LuaBehaviour::CallScript(const std::string& function, std::initializer_list<Value> arguments) {
    if (!ScriptName().empty()) LuaManager::Instance().CallFunction(ScriptName() + "." + function, arguments);
}

}  // namespace vantro
