// What the app draws with, for reports.
#pragma once

#include <string>

namespace vantro {

struct GraphicsInfo {
    // The same on every device: there is one set of shaders.
    static constexpr char api[] = "OpenGLES3";
    static constexpr char tier[] = "Tier1";
    static constexpr int shaderLevel = 300;  // The version of the shading language.

    // As its driver gives it. Makes the context if there is none yet; "none" where that fails.
    static std::string DeviceName();
};

}  // namespace vantro
