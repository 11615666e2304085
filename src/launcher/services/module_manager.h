// Remembers which area of the app the scripts are in, on the object "[ModuleManager]" for the whole run.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace vantro {

class ModuleManager : public Component {
public:
    static void Describe(Description<ModuleManager>& type);

    static ModuleManager& Instance();

    // Reports a change of module as a screen event, and may mark it with an interstitial. True when one began.
    bool EnterModule(const std::string& moduleName, bool isShowAd);

protected:
    void Awake() override;

private:
    std::string currentModuleName_;
};

}  // namespace vantro
