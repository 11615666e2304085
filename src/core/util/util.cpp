/*
 * Publishes C++ helpers to scripts under one type name. Describe fills a single description,
 * handing it to one function per group: values, objects, files, platform and host. Most entries
 * point straight at free functions; lambdas adapt the rest, by fetching a service, choosing an
 * overload or adjusting an argument. Calls also go the other way, into Lua, and those first check
 * that Lua has been set up.
 */
#include "core/util/util.h"

#include <chrono>

#include "core/lua/lua_manager.h"
#include "core/util/conversions.h"
#include "core/util/data_paths.h"
#include "core/util/util_files.h"
#include "core/util/util_objects.h"
#include "core/util/util_textures.h"
#include "engine/assets/resources.h"
#include "engine/base/clock.h"
#include "engine/base/digest.h"
#include "engine/base/guid.h"
#include "engine/base/log.h"
#include "engine/base/profile.h"
#include "engine/base/random.h"
#include "engine/io/files.h"
#include "engine/reflect/describe.h"

namespace vantro {
namespace {

// Milliseconds since the clock's epoch, rounded to the nearest rather than cut off, so 1.6 ms
// gives "2". Each call also writes the text to the log.
std::string GetTimeString() {
    const auto sinceEpoch = std::chrono::round<std::chrono::milliseconds>(Service<Clock>().UtcNow().time_since_epoch());
    std::string text = std::to_string(sinceEpoch.count());
    LogInfo(text);
    return text;
}

// Joins the names with a dot, so "Game" and "Start" call "Game.Start". Before Lua is set up the
// result is nullopt, and nothing is called.
std::optional<Values> CallMethod(const std::string& module, const std::string& func, const Values& args) {
    if (!LuaManager::IsInited()) return std::nullopt;
    return LuaManager::Instance().CallFunction(module + "." + func, args);
}

void DescribeValues(Description<Util>& type) {
    type.StaticMethod("Int", &ConvertToInt);
    type.StaticMethod("Float", &ConvertToFloat);
    type.StaticMethod("Long", &ConvertToLong);
    // The parameter types pick the overload of Range. For integers the upper bound is left out, as
    // Shuffle also relies on: RandomInt(1, 7) gives 1 to 6.
    type.StaticMethod("RandomInt", [](int min, int max) { return Service<Random>().Range(min, max); });
    type.StaticMethod("Random", [](float min, float max) { return Service<Random>().Range(min, max); });
    // Keeps what follows the last underscore: "a_b_12" gives "12". Without one, rfind gives npos,
    // and adding 1 wraps it to 0, so the whole text is returned.
    type.StaticMethod("Uid", [](const std::string& uid) { return uid.substr(uid.rfind('_') + 1); });
    type.StaticMethod("GUID", [] { return Guid::New().ToString(); });
    type.StaticMethod("GetTimeString", &GetTimeString);
    type.StaticMethod("md5", [](const Bytes& source) { return Md5Hex(source); });
    // Scripts pass the digits without "#", which is added here. A text that cannot be parsed gives
    // a default Color instead of an error.
    type.StaticMethod("ColorFromHex",
                      [](const std::string& hex) { return ParseHtmlColor("#" + hex).value_or(Color()); });
}

void DescribeObjects(Description<Util>& type) {
    // Registered twice under one name, so that scripts can pass either a transform or a game
    // object; the second form only fetches the object's transform and calls the first. Peer does
    // the same.
    type.StaticMethod("Child", &Child);
    type.StaticMethod("Child",
                      [](GameObject& go, std::string_view subnode) { return Child(go.GetTransform(), subnode); });
    type.StaticMethod("Peer", &Peer);
    type.StaticMethod("Peer",
                      [](GameObject& go, std::string_view subnode) { return Peer(go.GetTransform(), subnode); });
    type.StaticMethod("Enable", [](Component& component, bool enable) { component.SetEnabled(enable); });
    type.StaticMethod("ClearChild", &ClearChild);
    type.StaticMethod("ClearEvents", &ClearEvents);
    type.StaticMethod("ClearAllEvents", &ClearAllEvents);
}

void DescribeFiles(Description<Util>& type) {
    type.StaticMethod("md5file", &Md5File);
    type.StaticMethod("HaveDirectory", &FolderExists);
    type.StaticMethod("DeleteDirectory", &DeleteDirectory);
    type.StaticMethod("DeleteFile", &DeleteFile);
    type.StaticMethod("GetFileText", &GetFileText);
    type.StaticMethod("WriteFileText", &WriteFileText);
    type.StaticMethod("WriteBytes", [](const std::string& path, const Bytes& bytes) { WriteFile(path, bytes); });
    type.StaticMethod("RenderTextureToTexture2D", &RenderTextureToTexture2D);
    type.StaticMethod("SaveRenderTexture", &SaveRenderTexture);
    type.StaticMethod("SaveTexture2D", &SaveTexture2D);
    type.StaticMethod("LoadTexture2D", &LoadTexture2D);
}

void DescribePlatform(Description<Util>& type) {
    // A property, so scripts read it without calling it, unlike the path methods below.
    type.StaticProperty("DataPath", &DataPath);
    type.StaticMethod("GetRelativePath", &GetRelativePath);
    type.StaticMethod("AppContentPath", &AppContentPath);
    type.StaticMethod("IsMobile", [] { return Service<Profile>().IsMobile(); });
    type.StaticMethod("IsAndroid", [] { return Service<Profile>().platform == Platform::Android; });
    type.StaticMethod("IsIOS", [] { return Service<Profile>().platform == Platform::Ios; });
    type.StaticMethod("IsEditor", [] { return Service<Profile>().IsEditor(); });
    type.StaticMethod("CheckRuntimeFile", &CheckRuntimeFile);
    type.StaticMethod("CheckEnvironment", [] { return true; });
}

void DescribeHost(Description<Util>& type) {
    type.StaticMethod("Log", [](std::string_view text) { LogInfo(text); });
    type.StaticMethod("LogWarning", [](std::string_view text) { LogWarning(text); });
    type.StaticMethod("LogError", [](std::string_view text) { LogError(text); });
    // The default belongs to the last parameter: a script that leaves out the arguments calls the
    // function with an empty list.
    type.StaticMethod("CallMethod", &CallMethod).Defaults(Values());
    type.StaticMethod("ClearMemory", &ClearMemory);
}

}  // namespace

void Util::Describe(Description<Util>& type) {
    type.Name("Halvork.Util");
    DescribeValues(type);
    DescribeObjects(type);
    DescribeFiles(type);
    DescribePlatform(type);
    DescribeHost(type);
}

// Can be called before Lua is set up; then only the assets are unloaded.
void ClearMemory() {
    UnloadUnusedAssets();
    if (LuaManager::IsInited()) LuaManager::Instance().LuaGC();
}

}  // namespace vantro
