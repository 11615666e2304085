// Changes the scene. A load that is asked for takes place at the start of the next frame, when no callback is running.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/describe.h"

namespace vantro {

enum class LoadSceneMode { Single, Additive };
void Describe(Description<LoadSceneMode>& type);

// A load that has been asked for.
struct SceneLoad {
    static constexpr float readyProgress = 0.9f;

    static void Describe(Description<SceneLoad>& type);

    std::string scene;
    LoadSceneMode mode = LoadSceneMode::Single;
    bool allowSceneActivation = true;  // While false, the load waits at `readyProgress`.
    float progress = 0;
    bool isDone = false;  // Also when it failed.
};

class SceneManager {
public:
    SceneManager();

    static void Describe(Description<SceneManager>& type);

    // After the new objects have woken and before they start.
    Event<const std::string&, LoadSceneMode> sceneLoaded;

    const std::string& ActiveSceneName() const { return activeName_; }
    int ActiveBuildIndex() const { return activeIndex_; }  // -1 before the first load.

    std::shared_ptr<SceneLoad> LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<SceneLoad> LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);

    // Inside the call, for use between frames. A faulty scene raises an `Error` and leaves the present one as it is.
    void LoadSceneNow(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);

private:
    void RunLoads();

    std::string activeName_;
    int activeIndex_ = -1;
    std::vector<std::shared_ptr<SceneLoad>> loads_;
};

}  // namespace vantro
