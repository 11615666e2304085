// For an `EngineTest` that is written in Lua. The code runs in the real host, which is built on first use:
//
//     SetGlobal("lamp", Spawn<Lamp>());
//     RunLua("lamp:Flash(0.5) assert(lamp.isLit)");
//     EXPECT_EQ(Eval<float>("lamp.range"), 2);
//     EXPECT_THAT(LuaError("lamp:Flash('x')"), HasSubstr("Lamp.Flash"));
#pragma once

#include <string>

#include "core/lua/lua_component.h"
#include "core/lua/lua_manager.h"
#include "support/engine_test.h"

namespace vantro {

// Returns what the code returns. A script's error is raised, and so fails the test with its traceback.
Values RunLua(const std::string& code);
// The message of the error that the code raises; empty if it raises none.
std::string LuaError(const std::string& code);

template <class T>
T Eval(const std::string& expression) {
    return FromValue<T>(RunLua("return (" + expression + ")").at(0), expression);
}

template <class T>
void SetGlobal(const std::string& name, T&& value) {
    LuaManager::Instance().Lua()->Globals()->Set(Value(name), ToValue(std::forward<T>(value)));
}

// Lets `require` and a `LuaComponent` find a script that is not in the content.
void DefineModule(const std::string& path, const std::string& source);

// Defines the module "Recorder", whose instances have every function. `TakeCalls` gives the calls since it was last
// asked, each as its name and arguments: "OnApplicationFocus true".
void DefineRecorder();
std::vector<std::string> TakeCalls();

// Adds a `LuaComponent` or a subclass, and has it wake with its path set.
template <class T = LuaComponent>
T& AddScript(GameObject& object, const std::string& luaPath) {
    const bool wasActive = object.IsActiveSelf();
    object.SetActive(false);
    T& component = object.AddComponent<T>();
    component.luaPath = luaPath;
    object.SetActive(wasActive);
    return component;
}

}  // namespace vantro
