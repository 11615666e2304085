// Binds a scene object to a Lua table. On waking it has the script's "New" make an instance, and from then on calls
// that instance's "Awake", "OnEnable", "Start" and so on, skipping those that it lacks. Once the host that made the
// instance is closed, nothing is called any more.
#pragma once

#include <string>

#include "core/lua/lua_scripted.h"
#include "engine/script/table_calls.h"

namespace vantro {

class LuaComponent : public LuaScripted {
public:
    static void Describe(Description<LuaComponent>& type);

    // The first instance on the object that has `table` as its metatable.
    static Table Get(const GameObject& go, const Table& table);

    // The instance; null when there is none or its host is closed.
    Table LuaTable() const;

    // These warn when the instance has no such function.
    void CallLuaFun(const std::string& luaFunc);
    void CallLuaFun(GameObject& clicked);         // "OnClickItem"
    void CSCallLuaFun(const std::string& param);  // "OnCSCall"

protected:
    // Calls the instance's function of this name, if it has one: `void OnDrag(Event& e) { Forward("OnDrag", e); }`.
    template <class... Args>
    void Forward(std::string_view function, Args&&... args) {
        CallMethodOf(LuaTable(), function, std::forward<Args>(args)...);
    }

    void Awake() override;
    void OnEnable() override { Forward("OnEnable"); }
    void Start() override { Forward("Start"); }
    void OnDisable() override { Forward("OnDisable"); }
    void OnApplicationFocus(bool hasFocus) override { Forward("OnApplicationFocus", hasFocus); }
    void OnApplicationPause(bool paused) override { Forward("OnApplicationPause", paused); }
    void OnDestroy() override;

private:
    template <class... Args>
    void ForwardOrWarn(std::string_view function, Args&&... args);

    Ref<LuaManager> host_;
    Table table_;
};

}  // namespace vantro
