/*
 * Tests how SDL events become fingers, how frames are paced and how the language is read from the
 * environment. The device tests push events into SDL's queue, pump them and step one frame, so
 * each call of `After` is one frame of input.
 */
#include <cstdlib>

#include <SDL.h>

#include "engine/base/profile.h"
#include "engine/platform/application.h"
#include "engine/platform/device_events.h"
#include "engine/platform/frame_pacer.h"
#include "support/engine_test.h"

namespace vantro {
namespace {

using namespace std::chrono_literals;

// No test display has a touch screen, so these events are made by hand, for a window that is never shown.
class DeviceEventsTest : public EngineTest {
protected:
    DeviceEventsTest() {
        // The hint must come before `SDL_Init`, which chooses the video driver.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_Init(SDL_INIT_VIDEO);
        Service<Screen>() = {100, 200};
        events_.emplace(*SDL_CreateWindow("", 0, 0, 100, 200, SDL_WINDOW_HIDDEN));
    }
    ~DeviceEventsTest() override { SDL_Quit(); }

    static SDL_Event Touch(Uint32 type, SDL_FingerID finger, float x, float y) {
        // Each member of the `SDL_Event` union begins with `type`, so setting it here sets the
        // event's own type.
        return {.tfinger = {.type = type, .touchId = 3, .fingerId = finger, .x = x, .y = y, .pressure = 0.5f}};
    }

    // The fingers of the frame that follows, as "<id> <x> <y>".
    std::vector<std::string> After(std::vector<SDL_Event> events) {
        for (SDL_Event& event : events) SDL_PushEvent(&event);
        events_->Pump();
        Step();
        std::vector<std::string> fingers;
        for (const Finger& finger : Service<Input>().Fingers()) {
            fingers.push_back(fmt::format("{} {:g} {:g}", finger.id, finger.position.x, finger.position.y));
        }
        return fingers;
    }

private:
    std::optional<DeviceEvents> events_;
};

TEST_F(DeviceEventsTest, TouchesAndTheMouseShareTheLowestIds) {
    const SDL_Event press{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 0}};
    // Touches come as fractions of the window with y downwards, and fingers are in pixels with y
    // upwards: 0.5 * 100 = 50 and (1 - 0.25) * 200 = 150. The mouse's whole pixels are taken at
    // their middle, 10.5 and 199.5.
    EXPECT_THAT(After({Touch(SDL_FINGERDOWN, 900, 0.5f, 0.25f), Touch(SDL_FINGERDOWN, 901, 0, 1), press}),
                ElementsAre("0 50 150", "1 0 0", "2 10.5 199.5"));
    EXPECT_EQ(Service<Input>().FindFinger(1)->pressure, 0.5f);
    // The lift gets a frame of its own, so that id 0 is free again when finger 902 comes down.
    After({Touch(SDL_FINGERUP, 900, 0.5f, 0.25f), Touch(SDL_FINGERMOTION, 901, 1, 1)});
    EXPECT_THAT(After({Touch(SDL_FINGERDOWN, 902, 0, 0)}), ElementsAre("1 100 0", "2 10.5 199.5", "0 0 200"));
}

TEST_F(DeviceEventsTest, LosingTheFocusLiftsEveryFinger) {
    After({Touch(SDL_FINGERDOWN, 1, 0, 1)});
    After({{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}}});
    EXPECT_EQ(Service<Input>().FindFinger(0)->phase, TouchPhase::Canceled);
    EXPECT_THAT(After({Touch(SDL_FINGERMOTION, 1, 1, 1)}), IsEmpty());
}

TEST(FramePacerTest, KeepsItsBeatButDoesNotCatchUpAfterAStall) {
    const FramePacer::Time start;
    FramePacer pacer;
    // At 50 frames a second the beat is 20 ms. By 500 ms it is long past, so that frame is due at
    // once and the beat starts anew from it: 500 + 1000 / 25 = 540.
    EXPECT_EQ(pacer.NextFrame(start + 5ms, 50), start + 20ms);
    EXPECT_EQ(pacer.NextFrame(start + 33ms, 50), start + 40ms);
    EXPECT_EQ(pacer.NextFrame(start + 500ms, 50), start + 500ms);
    EXPECT_EQ(pacer.NextFrame(start + 501ms, 25), start + 540ms);
}

TEST(SystemLanguageTest, ComesFromTheStrongestLocaleVariable) {
    const std::array<const char*, 3> cases[] = {
        {"", "zh_CN.UTF-8", "zh_CN"}, {"de_DE@euro", "zh_CN", "de_DE"}, {"C.UTF-8", "zh_CN", "en"}, {"", "", "en"}};
    // `LC_MESSAGES` ranks between the other two, so a value from the machine would hide `LANG`.
    unsetenv("LC_MESSAGES");
    for (const auto& [all, lang, language] : cases) {
        setenv("LC_ALL", all, 1);
        setenv("LANG", lang, 1);
        EXPECT_EQ(SystemLanguage(), language);
    }
}

}  // namespace
}  // namespace vantro
