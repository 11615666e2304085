// Reads the Lua host's scripts from Lua bundles, one for each folder of the script tree, or in the editor from their
// sources. A bundle is read from disk once, so replacing its file has no effect until a new host is built.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/assets/asset_bundle.h"
#include "engine/script/lua_file_reader.h"

namespace vantro {

class LuaLoader : public LuaFileReader {
public:
    LuaLoader();
    ~LuaLoader() override;  // Unloads its bundles.

    bool IsInBundleMode() const { return beZip_; }

    // From the writable folder, where updates land, or else from the data folder. A missing or faulty file is skipped.
    void AddBundle(const std::string& bundleName);

    std::optional<std::string> ReadFile(const std::string& fileName) override;
    // Loads the folder's bundle if this is the first script asked of it.
    std::optional<std::string> ReadZipFile(const std::string& fileName);

private:
    std::optional<std::string> ReadAsset(const std::string& key, const std::string& assetName) const;

    bool beZip_;
    std::map<std::string, Ref<AssetBundle>> zipMap_;  // By key: "lua", "lua_comm".
};

}  // namespace vantro
