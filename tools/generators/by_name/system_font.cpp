// A copy of a font that a system package has installed: {"file": "Quicksand-Bold.ttf", "package": "fonts-quicksand"}.
#include <filesystem>

#include "engine/io/files.h"
#include "generators/recipe.h"

namespace vantro::generators {

Bytes system_font(const Recipe& recipe) {
    const std::string fontFolder = "/usr/share/fonts/";
    const auto wanted = recipe.Get<std::string>("file");
    for (const std::string& file : ListFiles(fontFolder)) {
        if (std::filesystem::path(file).filename() == wanted) return ReadFile(fontFolder + file);
    }
    throw Error("{} is not installed; it comes with the package {}", wanted, recipe.Get<std::string>("package"));
}

}  // namespace vantro::generators
