// The cameras, lights and parents that a slime works with. They belong to the scene ("Templates/SlimeStage" and
// "Templates/Slime" have them all), and a host does without any that is missing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace vantro {

struct SlimeRig {
    // What icons and snapshots show: the slime and its decorations.
    static std::vector<std::string> slimeRenderLayers() { return {"Default", "ChildAddIn"}; }

    Ref<Camera> MainCamera;
    Ref<Camera> TxCamera;  // For icons. It is active only while it draws one.
    Ref<Light> PointLight;
    Ref<Light> DirectionalLight;
    Ref<Light> ChildLight;
    Ref<Light> slimelight;          // The one that `LightRotate` turns.
    Ref<GameObject> SlimeChildren;  // The parent of the decorations.

protected:
    // All but the main camera, which each host finds in its own way.
    void FindRig(GameObject& slime);

    // The component on the active object of that name, which is then left active or not.
    template <class T>
    static T* TakeFromScene(std::string_view name, bool active) {
        GameObject* object = Service<Scene>().Find(name);
        if (!object) return nullptr;
        object->SetActive(active);
        return object->GetComponent<T>();
    }
};

}  // namespace vantro
