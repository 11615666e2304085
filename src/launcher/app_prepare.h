// A second way to get the app ready, without zips or a server: copies the packaged files that a manifest lists and that
// have changed, sees to the core Lua bundles, and loads a scene. Each of the three takes a third of the bar.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphic/image.h"

namespace vantro {

enum class ProgressEnum { Reset, CopyRes, CopyLuaCore, LoadScene };

class AppPrepare : public Component {
public:
    static void Describe(Description<AppPrepare>& type);

    std::string projectId;      // The manifest is "<projectId>.txt".
    std::string sceneFilePath;  // Only logged.
    std::string sceneName;

    // Any of these may show the progress.
    Ref<Image> progressBarFill;
    Ref<Slider> progressSlider;
    Ref<RectTransform> maskSlider;

    Ref<GameObject> checkPop;  // Shown when there is no network.
    float loadSpeed = 0.3f;    // The share of its way that the bar goes in each frame of the scene's load.

    void ResetProgress() { ExtractProgress(ProgressEnum::Reset, 0, 1); }
    void ExtractProgress(ProgressEnum stage, float value, float total);

protected:
    void Start() override;
    void Update() override;

private:
    Task Prepare();
    Task CopyContent();
    Task CopyChangedFiles(std::string manifest);
    Task SeeToLuaCore();
    Task CopyFileStreamToPersisWithPlatform(std::string relativePath);
    void BeginSceneLoad();

    std::shared_ptr<SceneLoad> asyncOperation_;
    float lastProgress_ = 0;
    bool allCopied_ = true;
};

}  // namespace vantro
