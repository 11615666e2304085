// A fixture with a packaged folder of its own, which starts with the built Lua bundles and can be given others.
#pragma once

#include <filesystem>

#include "engine/assets/package_layout.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "engine/io/zip.h"
#include "support/lua.h"

namespace vantro {

class HostTest : public EngineTest {
protected:
    using Scripts = std::map<std::string, std::string>;

    HostTest() {
        Service<Folders>().packaged = packaged;
        CopyBuiltBundlesTo(packaged);
        std::filesystem::create_directory_symlink(BuildPath("package/resources"), packaged + "/resources");
    }

    static void CopyBuiltBundlesTo(const std::string& folder) {
        CreateFolder(folder);
        std::filesystem::copy(BuildPath("package/lua"), folder + "/lua");
    }

    static void WriteBundle(const std::string& folder, const std::string& key, const Scripts& scripts) {
        const auto bytesOf = [](const std::string& text) { return Bytes(text.begin(), text.end()); };
        const std::string name = "lua/" + key + bundleExtension;
        FileSet files{{bundleNameEntry, bytesOf(name)}};
        for (const auto& [script, source] : scripts) files[script + ".lua.bytes"] = bytesOf(source);
        WriteFile(folder + "/" + name, WriteZip(files));
    }

    static void EndHost() {
        LuaManager& host = LuaManager::Instance();
        host.Close();
        DestroyImmediate(&host.GetGameObject());
    }

    const std::string packaged = dataFolder / "package";
};

}  // namespace vantro
