// The Lua host: the owner of the run's one Lua state, on the object "[LuaManager]". Waking builds the state and runs
// Comm/Main.lua. To have changed bundles read, `Close` it and destroy its object; the next `Instance` builds another.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/scene_manager.h"
#include "engine/script/lua_state.h"

namespace vantro {

class LuaLoader;

class LuaManager : public Component {
public:
    static void Describe(Description<LuaManager>& type);

    static LuaManager& Instance();
    // Also true of a closed host, until its object is destroyed.
    static bool IsInited();

    // Null once closed; the methods below then do nothing.
    std::shared_ptr<LuaState> Lua() const { return lua_; }

    void DoFile(const std::string& filename);
    Table RequireFile(const std::string& filename);
    // Returns what the code returns.
    Values DoLuaString(std::string_view data, const std::string& chunkName);
    // Dots in the name reach into tables. Nothing when there is no such function.
    std::optional<Values> CallFunction(std::string_view funcName, std::span<const Value> args = {});
    void LuaGC();

    void Close();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void PrepareLoader();
    void OnLevelLoaded(const std::string& scene, LoadSceneMode mode);

    std::shared_ptr<LuaLoader> loader_;
    std::shared_ptr<LuaState> lua_;
    Ref<LuaLooper> loop_;
};

}  // namespace vantro
