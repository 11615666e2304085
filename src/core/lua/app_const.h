// The app's constants, the switches that hold for the whole run, and the launch configuration. It is a service.
#pragma once

#include <memory>
#include <string_view>

#include "engine/reflect/object.h"

namespace vantro {

// How the log spells a switch.
inline const char* TrueOrFalse(bool flag) {
    return flag ? "True" : "False";
}

// What config.json holds.
struct Config {
    static void Describe(Description<Config>& type);

    int wrapVersion = 0;  // Of the main app on the content server.
    int resVersion = 1;   // Of the packaged content.
    bool prelaunch = false;
    bool testLocalUrl = false;  // Keep the built-in servers instead of asking the SDK for others.
    bool isUpdateMode = false;

    void Print() const;
};

struct AppConst {
    static constexpr char appName[] = "mainapp";
    static constexpr double appVersion = 1.0;
    static constexpr char appKey[] = "com.Ornib.mainapp";
    static constexpr char luaTempDir[] = "tempDir";
    static constexpr char extName[] = ".vantro3d";
    static constexpr char assetDir[] = "StreamingAssets";

    static void Describe(Description<AppConst>& type);

    bool isLocalUpdate = true;
    bool updateMode = false;
    bool debugMode = true;  // Chooses the content server's test path over its production path.
    bool editMode = false;  // In the editor: read the sources, not the bundles.
    // Scripts hold it, so that their writes take effect. It is the same one for the whole run: `SetConfig` fills it
    // anew.
    std::shared_ptr<Config> config = std::make_shared<Config>();

    bool IsRuningInEditor() const;
    bool LuaBundleMode() const { return !IsRuningInEditor(); }

    // From JSON. A faulty text raises an `Error` and changes nothing.
    void SetConfig(std::string_view text);
};

}  // namespace vantro
