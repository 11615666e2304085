// A piece of behaviour or data on a scene object.
//
// It wakes when its object is first active (inside `AddComponent`, if it already is), is then enabled, and starts
// before its first update. An error in a callback is logged and the frame goes on.
#pragma once

#include "engine/reflect/object.h"
#include "engine/scene/task_runner.h"

namespace vantro {

class GameObject;
class Transform;

class Component : public Object {
public:
    static void Describe(Description<Component>& type);

    GameObject& GetGameObject() const { return *gameObject_; }
    Transform& GetTransform() const;

    // Its object's.
    const std::string& Name() const override;
    void SetName(std::string name) override;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // True from `OnEnable` to `OnDisable`.
    bool IsActiveAndEnabled() const { return running_; }

    // Runs the task up to its first wait. It is stopped when this component is destroyed or its object deactivated,
    // but not when the component is only disabled. On an inactive object it is refused with an error in the log.
    TaskHandle StartTask(Task task);
    void StopAllTasks();

protected:
    // As soon as it is on its object, active or not, and before a scene file or a copy sets its fields: the place to
    // add the components that it cannot do without.
    virtual void OnAttached() {}
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    // Only if it woke. The rest of its object can still be used here, but not in the destructor.
    virtual void OnDestroy() {}

    // The rest reach enabled components only.
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnTransformParentChanged() {}    // Its own parent, or an ancestor's.
    virtual void OnTransformChildrenChanged() {}  // A child came, went or changed its place.

    bool LivesWithoutHandles() const override { return true; }
    void TearDown() override;

private:
    friend class GameObject;
    friend class Scene;
    friend class Transform;

    enum class Life { Asleep, Waking, Awake, Ending };

    // Makes whatever callbacks bring it in line with its own switch and its object's activity.
    void Refresh();
    void EndLife();

    GameObject* gameObject_ = nullptr;
    Life life_ = Life::Asleep;
    bool enabled_ = true;
    bool running_ = false;
    bool started_ = false;
    bool listed_ = false;  // In the scene's list of components to update.
    bool hasTasks_ = false;
};

}  // namespace vantro
