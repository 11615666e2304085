// What `LuaComponent` and `LuaBehaviour` have in common: naming a script, and loading it when they wake. So a script
// that adds one sets its fields while the object is still inactive.
#pragma once

#include <memory>
#include <string>

#include "core/lua/assets_ref.h"
#include "engine/scene/game_object.h"

namespace vantro {

class LuaManager;

class LuaScripted : public Component {
public:
    static void Describe(Description<LuaScripted>& type);

    std::shared_ptr<AssetsRef> assetsRef;
    bool useRequireLua = true;  // Load the script as a module, once; or else run it as a file, each time.
    std::string luaPath;        // In the script tree: "Panels/Home". Without one the component stays inert.

protected:
    LuaScripted() = default;

    // Gives the module's table, if the script is loaded as a module and yields one.
    Table LoadScript(LuaManager& host);
    // The last part of the path; empty until the script is loaded.
    const std::string& ScriptName() const { return scriptName_; }

private:
    std::string scriptName_;
};

}  // namespace vantro
