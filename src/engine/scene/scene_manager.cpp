/*
 * Queues scene loads and carries them out in the frame's `SceneLoad` phase. `LoadScene` checks the
 * name and queues a `SceneLoad`; `RunLoads` later passes it to `LoadSceneNow`, which reads the
 * file, clears the old scene for a single load, wakes the new objects and raises `sceneLoaded`.
 */
#include "engine/scene/scene_manager.h"

#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_library.h"

namespace vantro {
namespace {

int BuildIndexOf(const std::string& name) {
    const std::vector<std::string> names = Service<SceneLibrary>().SceneNames();
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) throw Error("There is no scene \"{}\"; the scenes are {}", name, fmt::join(names, ", "));
    return static_cast<int>(found - names.begin());
}

}  // namespace

void Describe(Description<LoadSceneMode>& type) {
    type.Name("VantroEngine.LoadSceneMode");
    type.Enumerators({{"Single", LoadSceneMode::Single}, {"Additive", LoadSceneMode::Additive}});
}

void SceneLoad::Describe(Description<SceneLoad>& type) {
    type.Name("VantroEngine.SceneLoad");
    type.Field("allowSceneActivation", &SceneLoad::allowSceneActivation);
    type.Field("progress", &SceneLoad::progress).ReadOnly();
    type.Field("isDone", &SceneLoad::isDone).ReadOnly();
}

SceneManager::SceneManager() {
    Service<Frame>().On(Phase::SceneLoad, [this] { RunLoads(); });
}

void SceneManager::Describe(Description<SceneManager>& type) {
    type.Name("VantroEngine.SceneManager");
    type.StaticProperty("activeSceneName", [] { return Service<SceneManager>().ActiveSceneName(); });
    type.StaticProperty("activeBuildIndex", [] { return Service<SceneManager>().ActiveBuildIndex(); });
    type.StaticMethod("LoadScene", [](const std::string& name,
                                      LoadSceneMode mode) { return Service<SceneManager>().LoadScene(name, mode); })
        .Defaults(LoadSceneMode::Single);
}

std::shared_ptr<SceneLoad> SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    BuildIndexOf(name);  // So that a wrong name is the caller's error, not the next frame's.
    // The queue and the caller share one `SceneLoad`, so `RunLoads` sees what the caller sets in
    // `allowSceneActivation`.
    return loads_.emplace_back(std::make_shared<SceneLoad>(SceneLoad{name, mode}));
}

std::shared_ptr<SceneLoad> SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    const std::vector<std::string> names = Service<SceneLibrary>().SceneNames();
    if (buildIndex < 0 || buildIndex >= std::ssize(names)) throw Error("There is no scene {}", buildIndex);
    return LoadScene(names[buildIndex], mode);
}

void SceneManager::LoadSceneNow(const std::string& name, LoadSceneMode mode) {
    const int index = BuildIndexOf(name);
    TreeBuilder builder;
    try {
        ReadSceneFile(Service<SceneLibrary>().ReadScene(name), builder);
    } catch (const std::exception& error) {
        throw Error("Scene \"{}\": {}", name, error.what());
    }
    if (mode == LoadSceneMode::Single) {
        // Comes after the read, which may throw. The name and index change before `Wake`, so that
        // waking objects already see the new scene as the active one. An additive load leaves both
        // as they are.
        Service<Scene>().Clear();
        activeName_ = name;
        activeIndex_ = index;
    }
    builder.Wake();
    Guarded([&] { sceneLoaded.Raise(name, mode); });
}

void SceneManager::RunLoads() {
    // A copy, because waking objects may ask for further loads; those wait for the next run. It
    // also keeps `load` valid while `erase` shifts the entries of `loads_`.
    for (const auto& load : std::vector(loads_)) {
        load->progress = SceneLoad::readyProgress;
        // A load that is held back stays in the queue without blocking the ones behind it.
        if (!load->allowSceneActivation) continue;
        Guarded([&] { LoadSceneNow(load->scene, load->mode); });
        load->progress = 1;
        load->isDone = true;
        std::erase(loads_, load);
    }
}

}  // namespace vantro
