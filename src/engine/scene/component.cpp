/*
 * Drives a component through its life. Refresh compares what should be running with what is, and
 * makes the callbacks for the difference; switching, waking and ending all go through it.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/reflect/describe.h"
#include "engine/scene/game_object.h"
#include "engine/scene/messages.h"
#include "engine/scene/object_queries.h"
#include "engine/scene/scene.h"

namespace vantro {

void Component::Describe(Description<Component>& type) {
    type.Name("VantroEngine.Component").Base<Object>();
    type.Property("enabled", &Component::IsEnabled, &Component::SetEnabled).Stored();
    type.Property("isActiveAndEnabled", &Component::IsActiveAndEnabled);
    type.Property("gameObject", &Component::GetGameObject);
    // As `SendMessage`, where other components of its object have a method of the same name.
    type.Method("SendMessageToSelf", [](Component& self, std::string_view method, const Many& arguments) {
        return CallByName(self, method, arguments.values);
    });
    DescribeObjectQueries(type);
}

Transform& Component::GetTransform() const {
    return gameObject_->GetTransform();
}

const std::string& Component::Name() const {
    return gameObject_->Name();
}

void Component::SetName(std::string name) {
    gameObject_->SetName(std::move(name));
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Refresh();
}

TaskHandle Component::StartTask(Task task) {
    if (life_ == Life::Ending || !gameObject_->IsActiveInHierarchy()) {
        LogError("A task cannot start on \"{}\", which is inactive", Name());
        return {};
    }
    hasTasks_ = true;
    return Service<TaskRunner>().Start(*this, std::move(task));
}

void Component::StopAllTasks() {
    // The flag is cleared first, so a nested call returns at once.
    if (std::exchange(hasTasks_, false)) Service<TaskRunner>().StopAll(*this);
}

void Component::Refresh() {
    if (life_ == Life::Asleep && gameObject_->IsActiveInHierarchy()) {
        // While Awake runs the state is Waking, so a nested Refresh neither wakes the component
        // twice nor enables it early. If Awake ends the component, the state is Ending and the
        // next check leaves it so.
        life_ = Life::Waking;
        Guarded([this] { Awake(); });
        if (life_ == Life::Waking) life_ = Life::Awake;
    }

    const bool active = life_ != Life::Ending && gameObject_->IsActiveInHierarchy();
    if (!active) StopAllTasks();

    // Stopping the tasks ran their scope guards, which may have changed anything.
    const bool shouldRun = life_ == Life::Awake && enabled_ && gameObject_->IsActiveInHierarchy();
    if (shouldRun == running_) return;
    // Set before the callback: if OnEnable disables the component, the nested Refresh sees it as
    // running and calls OnDisable.
    running_ = shouldRun;
    if (running_) Service<Scene>().Enlist(*this);
    Guarded([this] { running_ ? OnEnable() : OnDisable(); });
}

// Only the first call has an effect. With the state at Ending, Refresh stops the tasks and calls
// OnDisable if it was running, so OnDestroy comes after both.
void Component::EndLife() {
    const Life before = std::exchange(life_, Life::Ending);
    if (before == Life::Ending) return;
    Refresh();
    if (before != Life::Asleep) Guarded([this] { OnDestroy(); });
}

void Component::TearDown() {
    if (this == &GetTransform()) throw Error("The transform of \"{}\" cannot be destroyed without its object", Name());
    // Ends its life while still listed on its object, so the last callbacks can find it there.
    EndLife();
    gameObject_->Forget(*this);
    Expire();
}

}  // namespace vantro
