#include "core/lua/lua_component.h"

#include "core/lua/lua_manager.h"
#include "engine/base/log.h"

namespace vantro {

void LuaComponent::Describe(Description<LuaComponent>& type) {
    type.Name("Halvork.LuaComponent").Base<LuaScripted>();
    type.StaticMethod("Get", &Get);
    type.Property("luaTable", &LuaComponent::LuaTable);
    type.Method("CallLuaFun", Overload<void(const std::string&)>(&LuaComponent::CallLuaFun));
    type.Method("CallLuaFun", Overload<void(GameObject&)>(&LuaComponent::CallLuaFun));
    type.Method("CSCallLuaFun", &LuaComponent::CSCallLuaFun);
}

Table LuaComponent::Get(const GameObject& go, const Table& table) {
    for (const LuaComponent* component : go.GetComponents<LuaComponent>()) {
        Table instance = component->LuaTable();
        const Table metatable = instance ? instance->Metatable() : nullptr;
        if (table && metatable && metatable->Identity() == table->Identity()) return instance;
    }
    return nullptr;
}

Table LuaComponent::LuaTable() const {
    return host_ && host_->Lua() ? table_ : nullptr;
}

template <class... Args>
void LuaComponent::ForwardOrWarn(std::string_view function, Args&&... args) {
    if (!LuaTable() || CallMethodOf(table_, function, std::forward<Args>(args)...)) return;
    LogWarning("{}.lua中不能找到{}方法", luaPath, function);
}

void LuaComponent::CallLuaFun(const std::string& luaFunc) {
    ForwardOrWarn(luaFunc);
}

void LuaComponent::CallLuaFun(GameObject& clicked) {
    ForwardOrWarn("OnClickItem", clicked);
}

void LuaComponent::CSCallLuaFun(const std::string& param) {
    ForwardOrWarn("OnCSCall", param);
}

void LuaComponent::Awake() {
    LuaManager& host = LuaManager::Instance();
    host_ = &host;
    if (luaPath.empty()) return;

    Table module = LoadScript(host);
    if (!useRequireLua && host.Lua()) module = host.Lua()->FindTable(ScriptName());
    const Function make = FunctionOf(module, "New");
    if (!make) return;

    table_ = module;  // It stands in for the instance if "New" fails.
    const Value instance = Call(make);
    table_ = instance.If<Table>() ? *instance.If<Table>() : nullptr;
    Forward("Awake", GetGameObject(), assetsRef);
}

void LuaComponent::OnDestroy() {
    const ScopeGuard release([this] { table_ = nullptr; });
    Forward("OnDestroy");
}

}  // namespace vantro
