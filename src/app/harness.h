// The app without a window, on a simulated clock, stepped from outside: what `slime-drive` and the end-to-end tests
// share. Screen points are pixels from the bottom left. Whatever cannot be done raises an `Error`.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "engine/base/log.h"
#include "engine/graphics/bitmap.h"
#include "engine/input/finger_tracker.h"
#include "engine/input/input.h"
#include "engine/reflect/value.h"

namespace vantro {

class Mesh;

class Harness {
public:
    static constexpr double frameTime = 1.0 / 60;

    // Loads the first scene, and runs no frame. `sink` gets every line logged until the engine has ended.
    Harness(Options options, Log::Sink sink);

    void Step(int frames = 1, double interval = frameTime, bool draw = true);
    std::string SceneName() const;

    // Seen by the next frame.
    void Touch(int id, TouchReport::Action action, Vector2 point);
    void Accelerate(const Vector3& acceleration);
    // As the platform's text input delivers it.
    void Type(std::string_view text);
    // Pressed and released.
    void Press(EditKey key);
    bool OpenLink(std::string url) { return app_.OpenLink(std::move(url)); }

    // In the Lua host, which is started if none is running. Returns what the code returns.
    Values RunLua(std::string_view code);
    // Calls a method by name, as the device does.
    void Send(std::string_view object, std::string_view method, const std::optional<std::string>& text = {});

    // Through the main camera.
    Vector2 ScreenPoint(const Vector3& world) const;
    // The centre of an active object, given by its name or its path; none when there is no such object.
    std::optional<Vector2> Locate(std::string_view object);
    const Mesh& MeshOf(std::string_view object) const;
    // Draws the scene as it stands, without running a frame.
    Bitmap Screenshot();

private:
    App app_;
};

}  // namespace vantro
