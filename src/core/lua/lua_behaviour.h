// Gives a scene object a script that has no instance: with the path "Panels/Home" it calls the global functions
// "Home.Awake", "Home.OnEnable" and so on.
#pragma once

#include <string>

#include "core/lua/lua_scripted.h"

namespace vantro {

class LuaBehaviour : public LuaScripted {
public:
    static void Describe(Description<LuaBehaviour>& type);

    void CallLuaFun(const std::string& luaFunc);
    void CSCallLuaFun(const std::string& param);  // "OnCSCall"

protected:
    void Awake() override;
    void OnEnable() override { CallScript("OnEnable"); }
    void Start() override { CallScript("Start"); }
    void OnDisable() override { CallLuaFun("OnDisable"); }
    void OnDestroy() override { CallLuaFun("OnDestroy"); }

private:
    // Builds a host if there is none.
    void CallScript(const std::string& function, std::initializer_list<Value> arguments = {});
};

}  // namespace vantro
