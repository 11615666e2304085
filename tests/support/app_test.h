// The fixture of end-to-end tests: the whole app, started as the programs start it and played as a player would. All of
// `EngineTest` works on it, and so do the Lua helpers of lua.h; an uncaught error fails the test.
//
//     options.profile.platform = Platform::Android;
//     Open("home");
//     Tap("ShelfButton");
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/harness.h"
#include "support/engine_test.h"

namespace vantro {

class AppTest : public EngineTest {
protected:
    AppTest();

    // Starts the app anew with `options` and runs one frame. An empty name stands for the launch scene.
    void Open(std::string scene);
    // The same scene again, on the data folder as the last run left it.
    void Restart() { Open(options.scene); }

    // Fails the test if that takes longer.
    void StepUntil(const std::function<bool()>& done, double seconds = 20);

    // These run the frames that the gesture takes, and one more. An object that is not there raises an `Error`.
    void Tap(std::string_view object) { Tap(Locate(object)); }
    void Tap(Vector2 point);
    void Drag(Vector2 from, Vector2 to, int frames = 10);
    // A drag that leaves the finger down, for `Release`.
    void Pull(Vector2 from, Vector2 to, int frames = 10);
    void Release();
    void TypeText(std::string_view text);

    bool IsShown(std::string_view object) { return app->Locate(object).has_value(); }
    Vector2 Locate(std::string_view object);

    // The picture is also kept as screenshots/<name>.png in the build folder, if it is given a name.
    Bitmap Screenshot(const std::string& name = "");

    // The built package, the test's data folder, a seed, English and a small screen. Change them before `Open`.
    Options options;
    std::optional<Harness> app;

private:
    Vector2 finger_;
};

}  // namespace vantro
