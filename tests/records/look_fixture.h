// A package of its own, with tiny resources under the names that the samples use.
#pragma once

#include "engine/graphics/bitmap.h"
#include "records/samples.h"
#include "support/scratch_package.h"

namespace vantro {

// Writes the package in its constructor, before a test's body runs, so that tests can tell by
// width or render queue which file a name led to.
class LookTest : public EngineTest {
protected:
    // Stands in the Materials-Low copy of Glossy alone, so a material with this queue was read
    // from that folder.
    static constexpr int lowQualityQueue = 2345;

    LookTest() {
        // The widths differ, 4 against 2, and the tests add pictures of 8 and 16 elsewhere.
        WritePicture(package / "resources/Textures/Swirl.png", 4);
        WritePicture(package / "resources/Textures_add/Folds.png", 2);
        for (const std::string name : {"Glossy", "Bead"}) {
            package.Write("resources/Materials/" + name + ".material",
                          R"({"shader": "Shaders/Standard", "textures": {"_MainTex": "Textures/Swirl"}})");
        }
        package.Write("resources/Materials-Low/Glossy.material",
                      fmt::format(R"({{"renderQueue": {}}})", lowQualityQueue));
        package.Write("resources/Meshes/Styro.template",
                      R"({"name": "Styro", "components": [{"type": "MeshRenderer"}]})");
        for (const std::string name : {"Move", "Start", "Stop", "Bubble", "Pop", "Drip", "Pour"})
            package.Write("resources/Audio/" + name + ".wav", ToneFile(0.1f));
    }

    static void WritePicture(const std::string& path, int size) {
        WriteFile(path, EncodePng(Bitmap(size, size, {200, 40, 90, 255})));
    }

    ScratchPackage package;
};

}  // namespace vantro
