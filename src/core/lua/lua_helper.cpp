#include "core/lua/lua_helper.h"

#include "engine/base/encoding.h"
#include "engine/base/log.h"
#include "engine/reflect/registry.h"

namespace vantro {

void LuaHelper::Describe(Description<LuaHelper>& type) {
    type.Name("Halvork.LuaHelper");
    type.StaticMethod("GetType", &GetType);
    type.StaticMethod("OnCallLuaFunc", &OnCallLuaFunc);
    type.StaticMethod("OnJsonCallFunc", &OnJsonCallFunc);
}

const Type* LuaHelper::GetType(const std::string& classname) {
    const Type* type = Service<Registry>().Find(classname);
    return type && type->name == classname && !classname.starts_with("VantroEngine.") ? type : nullptr;
}

void LuaHelper::OnCallLuaFunc(const Bytes& data, const Function& func) {
    if (func) Call(func, data);
    LogWarning("OnCallLuaFunc length:>>{}", data.size());
}

void LuaHelper::OnJsonCallFunc(const std::string& data, const Function& func) {
    LogWarning("OnJsonCallback data:>>{} lenght:>>{}", data, DecodeUtf8(data).size());
    if (func) Call(func, data);
}

}  // namespace vantro
