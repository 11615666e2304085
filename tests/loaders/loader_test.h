// The fixture of the loaders' tests: a package of their own, and short ways to write files.
#pragma once

#include "core/loaders/res_manager.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "engine/scene/scene_manager.h"
#include "support/lua.h"
#include "support/scratch_package.h"

namespace vantro {

class LoaderTest : public EngineTest {
protected:
    // Tests tell pictures apart by their widths.
    static std::string Png(int width, int height = 8) { return std::string(AsText(EncodePng({width, height}))); }
    static std::string Reversed(const std::string& file) { return {file.rbegin(), file.rend()}; }

    static void WriteCopy(const std::string& path, const std::string& contents) {
        WriteTextFile(Service<Folders>().writable + "/" + path, contents);
    }

    void LoadEmptyScene(LoadSceneMode mode = LoadSceneMode::Single) {
        package.Write("scenes/empty.json", R"({"objects": []})");
        Service<SceneManager>().LoadSceneNow("empty", mode);
    }

    // Long enough for any load.
    void Settle() { Step(30); }

    // What the callbacks heard since the last call.
    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    ScratchPackage package;
    std::vector<std::string> heard;
};

}  // namespace vantro
