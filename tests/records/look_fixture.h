// A package of its own, with the real scripts and shaders, and tiny resources under the names that the samples use.
#pragma once

#include <filesystem>

#include "engine/audio/sound.h"
#include "engine/graphics/bitmap.h"
#include "engine/io/folders.h"
#include "records/samples.h"

namespace vantro {

class LookTest : public EngineTest {
protected:
    static constexpr int lowQualityQueue = 2345;

    LookTest() {
        const std::string resources = dataFolder / "package/resources/";
        CreateFolder(resources);
        std::filesystem::create_directory_symlink(BuildPath("package/lua"), dataFolder / "package/lua");
        std::filesystem::copy(BuildPath("package/resources/Shaders"), resources + "Shaders",
                              std::filesystem::copy_options::recursive);
        Service<Folders>().packaged = dataFolder / "package";

        WritePicture("package/resources/Textures/Swirl.png", 4);
        WritePicture("package/resources/Textures_add/Folds.png", 2);
        for (const char* name : {"Glossy", "Bead"}) {
            WriteTextFile(resources + "Materials/" + name + ".material",
                          R"({"shader": "Shaders/Standard", "textures": {"_MainTex": "Textures/Swirl"}})");
        }
        WriteTextFile(resources + "Materials-Low/Glossy.material", fmt::format(R"({{"renderQueue": {}}})", lowQualityQueue));
        WriteTextFile(resources + "Meshes/Styro.template", R"({"name": "Styro", "components": [{"type": "MeshRenderer"}]})");
        for (const char* name : {"Move", "Start", "Stop"}) WriteFile(resources + "Audio/" + name + ".wav", Bytes());
    }

    void WritePicture(const std::string& path, int size) const {
        WriteFile(dataFolder / path, EncodePng(Bitmap(size, size, {200, 40, 90, 255})));
    }
};

}  // namespace vantro
