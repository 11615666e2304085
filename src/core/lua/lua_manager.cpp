#include "core/lua/lua_manager.h"

#include "core/lua/app_const.h"
#include "core/lua/lua_loader.h"
#include "core/util/data_paths.h"
#include "engine/scene/singleton.h"

namespace vantro {
namespace {

constexpr const char* startUpBundles[] = {
    "lua", "lua_math", "lua_system", "lua_system_reflection", "lua_vantroengine", "lua_misc", "lua_cjson", "lua_comm"};

}  // namespace

void LuaManager::Describe(Description<LuaManager>& type) {
    type.Name("Halvork.LuaManager").Base<Component>();
    type.StaticProperty("Instance", &Instance);
    type.StaticProperty("IsInited", &IsInited);
    type.Property("Lua", &LuaManager::Lua);
    type.Method("DoFile", &LuaManager::DoFile);
    type.Method("RequireFile", &LuaManager::RequireFile);
    type.Method("DoLuaString", [](LuaManager& self, std::string_view data,
                                  const std::string& chunkName) { self.DoLuaString(data, chunkName); })
        .Defaults("chunk");
    type.Method("CallFunction", [](LuaManager& self, std::string_view funcName, const Many& args) {
        return self.CallFunction(funcName, args.values);
    });
    type.Method("LuaGC", &LuaManager::LuaGC);
    type.Method("Close", &LuaManager::Close);
}

LuaManager& LuaManager::Instance() {
    return Singleton<LuaManager>::GetOrCreate();
}

bool LuaManager::IsInited() {
    return Singleton<LuaManager>::Current() != nullptr;
}

// Each of these holds the state for the length of the call, because the script may close the host.
void LuaManager::DoFile(const std::string& filename) {
    if (const auto lua = Lua()) lua->DoFile(filename);
}

Table LuaManager::RequireFile(const std::string& filename) {
    const auto lua = Lua();
    return lua ? lua->Require(filename) : nullptr;
}

Values LuaManager::DoLuaString(std::string_view data, const std::string& chunkName) {
    const auto lua = Lua();
    return lua ? lua->DoString(data, chunkName) : Values();
}

std::optional<Values> LuaManager::CallFunction(std::string_view funcName, std::span<const Value> args) {
    const auto lua = Lua();
    const Function function = lua ? lua->FindFunction(funcName) : nullptr;
    if (!function) return std::nullopt;
    return function->Call(args);
}

void LuaManager::LuaGC() {
    if (const auto lua = Lua()) lua->CollectGarbage();
}

void LuaManager::Close() {
    const std::shared_ptr<LuaState> lua = std::exchange(lua_, nullptr);
    if (!lua) return;
    if (auto* scenes = FindService<SceneManager>()) scenes->sceneLoaded.Remove(static_cast<Object*>(this));
    Destroy(std::exchange(loop_, nullptr));
    lua->Close();
    StopAllTasks();
    loader_.reset();
}

void LuaManager::Awake() {
    if (!Singleton<LuaManager>::Claim(*this, "[LuaManager]")) return;
    PrepareLoader();
    lua_ = std::make_shared<LuaState>(loader_, *this);

    Lua()->Start();
    DoFile("Comm/Main.lua");
    CallFunction("Main");
    if (!lua_) return;

    loop_ = &GetGameObject().AddComponent<LuaLooper>();
    loop_->Bind(*lua_);
    Service<SceneManager>().sceneLoaded.Add(*this, std::bind_front(&LuaManager::OnLevelLoaded, this));
}

void LuaManager::OnDestroy() {
    Close();
}

void LuaManager::PrepareLoader() {
    loader_ = std::make_shared<LuaLoader>();
    if (loader_->IsInBundleMode()) {
        loader_->AddSearchPath(DataPath() + "lua");
        for (const char* key : startUpBundles) loader_->AddBundle(fmt::format("lua/{}{}", key, AppConst::extName));
    } else {
        for (const std::string& folder : Service<ContentSources>().folders) loader_->AddSearchPath(folder + "/lua");
    }
}

void LuaManager::OnLevelLoaded(const std::string& scene, LoadSceneMode mode) {
    const Value name(scene);
    // Guarded here, so that a script's error does not keep the load from the listeners that come after.
    if (mode == LoadSceneMode::Single) Guarded([&] { CallFunction("OnLevelWasLoaded", {&name, 1}); });
}

}  // namespace vantro
