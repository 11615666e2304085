/*
 * Drives an app through the engine's services: touches, text and keys are reported to the input
 * service, and `Step` runs the frames that act on them. Finding an object on the screen and taking
 * a picture run single phases of a frame instead, so the layout is up to date without a whole
 * frame passing.
 */
#include "app/harness.h"

#include <utility>

#include "core/lua/lua_manager.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/screen_target.h"
#include "engine/input/input.h"
#include "engine/scene/frame.h"
#include "engine/scene/messages.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/rect/screen_points.h"

namespace vantro {

Harness::Harness(Options options, Log::Sink sink) : app_(std::move(options)) {
    // Added before the first scene opens, so the sink hears what the loading logs.
    Service<Log>().AddSink(this, std::move(sink));
    app_.OpenFirstScene();
}

void Harness::Step(int frames, double interval, bool draw) {
    for (int i = 0; i < frames; ++i) {
        // The interval is given, not measured: 60 steps of 1/60 make one second, however long they
        // take to run.
        Service<Frame>().Run(interval, draw);
        // Waits for the picture, as a window would. The driver else queues dozens of frames, each with its memory.
        if (draw) ScreenTarget().Read({0, 0, 1, 1});
    }
}

std::string Harness::SceneName() const {
    return Service<SceneManager>().ActiveSceneName();
}

void Harness::Touch(int id, TouchReport::Action action, Vector2 point) {
    Service<Input>().ReportTouch({id, action, point});
}

void Harness::Type(std::string_view text) {
    Service<Input>().ReportText(text);
}

void Harness::Press(EditKey key) {
    Service<Input>().ReportEditKey(key);
}

void Harness::Accelerate(const Vector3& acceleration) {
    Service<Input>().ReportAcceleration(acceleration);
}

Values Harness::RunLua(std::string_view code) {
    // This copy of the pointer keeps the state alive until the code returns, even if the manager
    // lets go of it meanwhile.
    const std::shared_ptr<LuaState> lua = LuaManager::Instance().Lua();
    if (!lua) throw Error("The Lua host has been closed");
    return lua->DoString(code, "drive");
}

void Harness::Send(std::string_view object, std::string_view method, const std::optional<std::string>& text) {
    GameObject& target = Service<Scene>().Require(object);
    // An empty string is still an argument; only absent text calls the method without one.
    const bool received = text ? SendMessage(target, method, *text) : SendMessage(target, method);
    if (!received) throw Error("No component of \"{}\" has the method \"{}\"", object, method);
}

Vector2 Harness::ScreenPoint(const Vector3& world) const {
    return Camera::RequireMain().WorldToScreenPoint(world);
}

std::optional<Vector2> Harness::Locate(std::string_view object) {
    // Brings the rects up to date with changes made since the last frame, before any position is
    // read.
    Service<Frame>().RunPhase(Phase::Layout);
    const GameObject* found = Service<Scene>().Find(object);
    if (!found) return std::nullopt;
    if (const RectTransform* rect = AsRect(&found->GetTransform())) {
        Canvas* canvas = Canvas::Of(*found);
        // A rect under no canvas falls through, and is placed by the main camera like an object of
        // the world.
        if (canvas)
            return WorldToScreenPoint(rect->TransformPoint({rect->GetRect().Center(), 0}), canvas->EventCamera());
    }
    const auto* renderer = found->GetComponent<Renderer>();
    // An object's origin need not lie in the middle of what it draws, so the bounds come first.
    return ScreenPoint(renderer ? renderer->GetBounds().center : found->GetTransform().Position());
}

const Mesh& Harness::MeshOf(std::string_view object) const {
    const Mesh* mesh = Service<Scene>().Require(object).RequireComponent<MeshFilter>().mesh;
    if (!mesh) throw Error("\"{}\" has no mesh", object);
    return *mesh;
}

Bitmap Harness::Screenshot() {
    Service<Frame>().RunPhase(Phase::Layout);
    Service<Frame>().RunPhase(Phase::Draw);
    return CaptureScreen();
}

}  // namespace vantro
