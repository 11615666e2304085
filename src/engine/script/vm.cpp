/*
 * Runs C++ actions inside the interpreter in protected mode and carries errors across.
 * `RunProtected` hands a `Job` to `RunJob`, which calls the action on an emptied stack; an error
 * raised there passes through `AddTraceback` and leaves as an `Error`. `depth_` counts the runs in
 * progress, so a `Close` during one leaves the state for the outermost run to free.
 */
#include "engine/script/vm.h"

#include <string>

#include "engine/base/error.h"

namespace vantro {
namespace {

// The interpreter limits its own stack but not ours, which a script and a callback that call each other would overflow.
constexpr int maximumDepth = 100;

int AddTraceback(lua_State* lua) {
    if (!lua_isstring(lua, 1) && !(luaL_callmeta(lua, 1, "__tostring") && lua_isstring(lua, -1))) {
        lua_pushfstring(lua, "A script raised a %s as its error", luaL_typename(lua, 1));
    }
    const char* message = lua_tostring(lua, -1);
    if (!HasTraceback(message)) luaL_traceback(lua, lua, message, 1);
    return 1;
}

}  // namespace

bool HasTraceback(std::string_view message) {
    return message.find("\nstack traceback:") != std::string_view::npos;
}

Vm::Vm(const Registry& registry) : classes(*this, registry), main_(luaL_newstate()), current_(main_) {
    if (!main_) throw Error("There is no memory for a Lua state");
    PushNative<&RunJob>(main_);
    jobRunner_ = Anchor(main_);
    lua_pushcfunction(main_, &AddTraceback);
    tracer_ = Anchor(main_);
}

void Vm::Close() {
    open_ = false;
    FreeIfIdle();
}

// `main_` is cleared before `lua_close`, so a finaliser that gets back here while the state closes
// finds nothing to free.
void Vm::FreeIfIdle() {
    if (open_ || depth_ > 0 || !main_) return;
    lua_close(std::exchange(main_, nullptr));
    classes.Forget();
}

void Vm::Release(int anchor) {
    if (open_ && lua_checkstack(current_, 1)) luaL_unref(current_, LUA_REGISTRYINDEX, anchor);
}

void Vm::PushError(lua_State* lua, const std::exception& error) {
    lua_settop(lua, 0);
    if (!HasTraceback(error.what())) luaL_where(lua, 1);
    lua_pushstring(lua, error.what());
    lua_concat(lua, lua_gettop(lua));
}

int Vm::RunJob(Vm&, lua_State* lua) {
    const Job job = *static_cast<const Job*>(lua_touserdata(lua, 1));
    lua_settop(lua, 0);
    job.run(job.action, lua);
    return 0;
}

void Vm::RunProtected(Job job) {
    if (!open_) return;
    lua_State* lua = current_;
    if (depth_ >= maximumDepth || !lua_checkstack(lua, 3))
        throw Error("Scripts and callbacks call each other too deeply");

    // A script may drop the last other handle to this `Vm` while it runs, and the lines after the
    // call still use its members.
    const std::shared_ptr<Vm> keepAlive = shared_from_this();
    const int top = lua_gettop(lua);
    // With 4 values on the stack the tracer lands at 5, the `top + 1` that `lua_pcall` takes as
    // its message handler.
    PushAnchored(lua, tracer_);
    PushAnchored(lua, jobRunner_);
    lua_pushlightuserdata(lua, &job);
    ++depth_;
    const bool failed = lua_pcall(lua, 1, 0, top + 1) != 0;
    --depth_;
    std::string message;
    // Copied before the stack is cut and the state perhaps freed, as either can end the life of
    // Lua's string.
    if (failed) message = lua_isstring(lua, -1) ? lua_tostring(lua, -1) : "A script failed";
    lua_settop(lua, top);
    FreeIfIdle();
    if (failed) throw Error(message);
}

}  // namespace vantro
