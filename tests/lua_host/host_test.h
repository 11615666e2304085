// A fixture with a packaged folder of its own, which starts with the built Lua bundles and can be given others.
#pragma once

#include "engine/assets/package_layout.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "support/lua.h"
#include "support/scratch_package.h"

namespace vantro {

class HostTest : public EngineTest {
protected:
    using Scripts = std::map<std::string, std::string>;

    // Below the packaged or the writable folder.
    static void WriteBundle(const std::string& folder, const std::string& key, const Scripts& scripts) {
        const std::string name = "lua/" + key + bundleExtension;
        Scripts assets;
        for (const auto& [script, source] : scripts) assets[script + ".lua.bytes"] = source;
        WriteTextFile(folder + "/" + name, BundleFile(name, assets));
    }

    static void EndHost() {
        LuaManager& host = LuaManager::Instance();
        host.Close();
        DestroyImmediate(&host.GetGameObject());
    }

    const ScratchPackage package;
    const std::string packaged = package.Path();
};

}  // namespace vantro
