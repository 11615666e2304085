// Where scene files, and the templates and assets that they name, come from. The assets folder provides it.
#pragma once

#include <string>
#include <vector>

#include "engine/reflect/type.h"

namespace vantro {

class SceneLibrary {
public:
    virtual ~SceneLibrary() = default;

    // A scene's place in this list is its build index.
    virtual std::vector<std::string> SceneNames() = 0;

    // These raise an `Error` when there is no such thing.
    virtual std::string ReadScene(const std::string& name) = 0;
    virtual std::string ReadTemplate(const std::string& path) = 0;
    virtual Ref<Object> LoadAsset(const std::string& path, const Type& type) = 0;
};

}  // namespace vantro
