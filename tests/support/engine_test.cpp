/*
 * Gives a test its engine and keeps what that engine logs. Restart builds the engine and its
 * services, LogRecorder fills both lists, and the destructor fails the test if uncaught errors are
 * left.
 */
#include "support/engine_test.h"

#include "app/registration.h"
#include "engine/base/random.h"
#include "engine/io/folders.h"
#include "engine/scene/frame.h"

namespace vantro {

EngineTest::EngineTest() {
    Restart();
}

EngineTest::~EngineTest() {
    // The engine ends before the check, so errors logged while it shuts down count too.
    engine_.reset();
    EXPECT_THAT(uncaught_, IsEmpty());
}

void EngineTest::Restart() {
    // This destroys any earlier engine first. The recorded logs belong to the fixture and survive.
    engine_.emplace();
    Service<Log>().AddSink(this, LogRecorder());
    engine_->Provide<Folders>(BuildPath("package"), dataFolder.Path());
    engine_->Provide<Random>(1);
    RegisterEverything();
}

Log::Sink EngineTest::LogRecorder() {
    return [this](const LogEntry& entry) {
        log_.push_back(entry.text);
        if (entry.uncaught) uncaught_.push_back(entry.text);
    };
}

void EngineTest::Step(int frames, double interval) {
    for (int i = 0; i < frames; ++i) Service<Frame>().Run(interval, false);
}

void EngineTest::StepSeconds(double seconds) {
    // Rounds to whole frames: 0.5 seconds are 30 frames, and 0.005 seconds are none.
    Step(RoundToInt(seconds / frameTime));
}

std::vector<std::string> EngineTest::TakeLog() {
    return std::exchange(log_, {});
}

std::vector<std::string> EngineTest::TakeUncaught() {
    return std::exchange(uncaught_, {});
}

std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
        return "";
    } catch (const std::exception& error) {
        return error.what();
    }
}

}  // namespace vantro
