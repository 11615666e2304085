/*
 * Carries the frame callbacks of a component to the listeners that scripts add to the beats. Bind
 * takes over the beats of a state; until then the looper raises its own.
 */
#include "engine/script/lua_looper.h"

#include "engine/base/clock.h"
#include "engine/script/lua_state.h"

namespace vantro {

void Beat::Describe(Description<Beat>& type) {
    type.Name("VantroEngine.Beat");
    type.Method("AddListener", &Beat::AddListener);
    type.Method("RemoveListener", [](Beat& self, const Function& listener) {
        // Compares identities, because the same Lua function may arrive in a new handle each time.
        if (listener) self.listeners_.Remove(listener->Identity());
    });
}

void Beat::AddListener(const Function& listener) {
    if (!listener) throw Error("a listener must be a function, not nil");
    // The lambda holds the function, so it stays alive until it is removed.
    listeners_.Add([listener](float deltaTime) { Guarded([&] { Call(listener, deltaTime); }); }, listener->Identity());
}

void LuaLooper::Describe(Description<LuaLooper>& type) {
    type.Name("VantroEngine.LuaLooper").Base<Component>().Native();
}

void LuaLooper::Bind(const LuaState& state) {
    // Shares ownership of the beats, so they can still be raised after the state object is gone.
    beats_ = state.GetBeats();
    boundInFrame_ = Service<Clock>().FrameCount();
}

void LuaLooper::FixedUpdate() {
    Raise(*beats_.fixedUpdate, Clock::fixedDeltaTime);
}

void LuaLooper::Update() {
    Raise(*beats_.update, Service<Clock>().DeltaTime());
}

void LuaLooper::LateUpdate() {
    Raise(*beats_.lateUpdate, Service<Clock>().DeltaTime());
}

void LuaLooper::Raise(const Beat& beat, float deltaTime) const {
    if (Service<Clock>().FrameCount() > boundInFrame_) beat.Raise(deltaTime);
}

}  // namespace vantro
