#include "core/lua/lua_loader.h"

#include <algorithm>

#include "core/lua/app_const.h"
#include "core/util/data_paths.h"
#include "engine/assets/text_asset.h"
#include "engine/base/encoding.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"

namespace vantro {
namespace {

constexpr std::string_view bundleFolder = "lua/";

std::string KeyOfBundle(std::string_view name) {
    const std::string_view extension = AppConst::extName;
    if (name.starts_with(bundleFolder)) name.remove_prefix(bundleFolder.size());
    if (name.ends_with(extension)) name.remove_suffix(extension.size());
    return std::string(name);
}

std::string KeyOfFolder(std::string folder) {
    std::ranges::replace(folder, '/', '_');
    return "lua_" + ToLowerAscii(folder);
}

}  // namespace

LuaLoader::LuaLoader() : beZip_(Service<AppConst>().LuaBundleMode()) {}

LuaLoader::~LuaLoader() {
    for (const auto& [key, bundle] : zipMap_) {
        if (bundle) bundle->Unload(true);
    }
}

void LuaLoader::AddBundle(const std::string& bundleName) {
    const std::string name = ToLowerAscii(bundleName);
    std::string path = Service<Folders>().writable + "/" + name;
    if (!FileExists(path)) path = DataPath() + name;
    if (!FileExists(path)) return;
    if (Ref<AssetBundle> bundle = AssetBundle::LoadFromMemory(vantro::ReadFile(path))) {
        zipMap_[KeyOfBundle(name)] = std::move(bundle);
    }
}

std::optional<std::string> LuaLoader::ReadFile(const std::string& fileName) {
    return beZip_ ? ReadZipFile(fileName) : LuaFileReader::ReadFile(fileName);
}

std::optional<std::string> LuaLoader::ReadZipFile(const std::string& fileName) {
    const size_t slash = fileName.rfind('/');
    const bool atRoot = slash == std::string::npos;
    const std::string folderKey = KeyOfFolder(atRoot ? "" : fileName.substr(0, slash));
    const std::string key = atRoot ? "lua" : folderKey;
    const std::string assetName = WithLuaExtension(fileName.substr(slash + 1)) + ".bytes";

    if (auto script = ReadAsset(key, assetName)) return script;
    if (!zipMap_.contains(folderKey)) AddBundle(std::string(bundleFolder) + folderKey + AppConst::extName);
    return ReadAsset(key, assetName);
}

std::optional<std::string> LuaLoader::ReadAsset(const std::string& key, const std::string& assetName) const {
    const auto found = zipMap_.find(key);
    if (found == zipMap_.end() || !found->second) return std::nullopt;
    const Ref<TextAsset> asset = found->second->LoadAsset<TextAsset>(assetName);
    if (!asset) return std::nullopt;
    std::string script(AsText(asset->Data()));
    found->second->Assets().Unload(*asset);
    return script;
}

}  // namespace vantro
