// The fixture of most tests: an engine with every class registered, an empty scene, a seed, a simulated clock, the
// built package and a temporary data folder. An uncaught error that the test does not take fails it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/engine.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "support/paths.h"

namespace vantro {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class EngineTest : public testing::Test {
protected:
    static constexpr double frameTime = 1.0 / 60;

    EngineTest();
    ~EngineTest() override;

    // Ends the engine and starts another on the same data folder.
    void Restart();

    // Without drawing.
    void Step(int frames = 1, double interval = frameTime);
    void StepSeconds(double seconds);

    // The texts logged since the last call, and of those that were uncaught errors.
    std::vector<std::string> TakeLog();
    std::vector<std::string> TakeUncaught();

    template <class T>
    static T& Spawn(std::string name = "Object", Transform* parent = nullptr) {
        return GameObject::New(std::move(name), parent).AddComponent<T>();
    }

    // For a fixture that runs an engine of its own: ends this one, and gives the sink behind `TakeLog`.
    void EndEngine() { engine_.reset(); }
    Log::Sink LogRecorder();

    TemporaryFolder dataFolder;

private:
    std::vector<std::string> log_;
    std::vector<std::string> uncaught_;
    std::optional<Engine> engine_;
};

// The message of the error that `action` raises; empty if it raises none.
std::string ErrorOf(const std::function<void()>& action);

// For vectors of any size.
MATCHER_P2(IsNear, expected, tolerance, "") {
    for (int i = 0; i < arg.length(); ++i) *result_listener << arg[i] << "/" << expected[i] << " ";
    return glm::distance(arg, expected) <= tolerance;
}

}  // namespace vantro
