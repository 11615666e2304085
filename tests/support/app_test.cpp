/*
 * Plays the app by reporting touches and text to it and running frames so that it can respond.
 * Open must come first: it ends the fixture's own engine and builds `app` from `options`. Pull
 * leaves its last point in `finger_`, and Release lifts the finger there.
 */
#include "support/app_test.h"

#include "engine/input/input.h"
#include "engine/io/files.h"
#include "sdk/hub/reachability.h"

namespace vantro {
namespace {

using Action = TouchReport::Action;

}  // namespace

AppTest::AppTest() {
    options.packageFolder = BuildPath("package");
    options.dataFolder = dataFolder.Path();
    options.screen = {270, 480};
    options.seed = 1;
}

// The name comes by value, so Restart can pass `options.scene` itself.
void AppTest::Open(std::string scene) {
    EndEngine();
    options.scene = std::move(scene);
    app.emplace(options, LogRecorder());
    // The servers of these tests are on this machine, which may have no other network: they find one all the same.
    Service<Network>().forced = Reachability::LocalArea;
    Step();
}

void AppTest::StepUntil(const std::function<bool()>& done, double seconds) {
    // The limit counts simulated time, not real time: 20 seconds are about 1200 frames. A
    // condition that already holds runs no frame.
    for (int frame = 0; !done(); ++frame) {
        if (frame * frameTime > seconds) throw Error("Still waiting after {} seconds", seconds);
        Step();
    }
}

void AppTest::Tap(Vector2 point) {
    Drag(point, point, 0);
}

void AppTest::Drag(Vector2 from, Vector2 to, int frames) {
    Pull(from, to, frames);
    Release();
}

void AppTest::Pull(Vector2 from, Vector2 to, int frames) {
    app->Touch(0, Action::Down, from);
    Step();
    for (int frame = 1; frame <= frames; ++frame) {
        // With 10 frames, the first move goes a tenth of the way and the last lands on `to`. With
        // 0, as in Tap, the loop is skipped and nothing is divided by zero.
        app->Touch(0, Action::Move, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
    finger_ = to;
}

void AppTest::Release() {
    app->Touch(0, Action::Up, finger_);
    Step(2);
}

void AppTest::TypeText(std::string_view text) {
    Service<Input>().ReportText(text);
    Step(2);
}

Vector2 AppTest::Locate(std::string_view object) {
    const std::optional<Vector2> point = app->Locate(object);
    if (!point) throw Error("\"{}\" is not on the screen", object);
    return *point;
}

Bitmap AppTest::Screenshot(const std::string& name) {
    Bitmap picture = app->Screenshot();
    if (!name.empty()) WriteFile(BuildPath("screenshots/" + name + ".png"), EncodePng(picture));
    return picture;
}

}  // namespace vantro
