/*
 * Registers the scene's classes with the reflection registry, under the names by which scripts
 * know them. Two structs without data carry static members that forward to the `Clock` and
 * `Screen` services. The functions that govern an object's lifetime are added to `Object`
 * afterwards, as an extension.
 */
#include "engine/scene/module.h"

#include "engine/base/clock.h"
#include "engine/base/profile.h"
#include "engine/io/preferences.h"
#include "engine/reflect/registry.h"
#include "engine/scene/call_on_event.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_manager.h"

namespace vantro {
namespace {

struct ScriptTime {
    static void Describe(Description<ScriptTime>& type) {
        type.Name("VantroEngine.Time");
        // The lambdas fetch the clock when a script uses a member, so describing the type does not
        // touch the service.
        type.StaticProperty("time", [] { return Service<Clock>().Time(); });
        type.StaticProperty("deltaTime", [] { return Service<Clock>().DeltaTime(); });
        type.StaticProperty("unscaledDeltaTime", [] { return Service<Clock>().UnscaledDeltaTime(); });
        type.StaticProperty("frameCount", [] { return Service<Clock>().FrameCount(); });
        // Returned by reference, so that scripts can write it as well as read it; the members
        // above return values.
        type.StaticField("timeScale", []() -> float& { return Service<Clock>().timeScale; });
    }
};

struct ScriptScreen {
    static void Describe(Description<ScriptScreen>& type) {
        type.Name("VantroEngine.Screen");
        type.StaticProperty("width", [] { return Service<Screen>().width; });
        type.StaticProperty("height", [] { return Service<Screen>().height; });
    }
};

void AddLifetimeMembers(Description<Object> type) {
    // These take any value, so that they can be given an object that is already destroyed.
    type.StaticMethod("IsAlive", [](const Value& object) { return object.AsObject() != nullptr; });
    type.StaticMethod("Destroy", [](const Value& object) { Destroy(object.AsObject()); });
    type.StaticMethod("DontDestroyOnLoad", [](GameObject& object) { object.KeepAcrossScenes(); });
    type.StaticMethod("Instantiate", &Instantiate);
}

}  // namespace

void RegisterScene(Registry& registry) {
    registry.Add<Vector2, Vector3, Vector4, Quaternion, Color, Color32, Rect, Bounds, Ray, ScriptTime, ScriptScreen>();
    registry.Add<Object, GameObject, Component, Transform, CallOnEvent, Layers, Task, TaskHandle>();
    registry.Add<SceneManager, SceneLoad, LoadSceneMode, Preferences>();
    // Follows the `Add` of `Object` above, whose description this extends with functions from
    // outside the class.
    AddLifetimeMembers(registry.Extend<Object>());
}

}  // namespace vantro
