/*
 * Translates SDL's events into reports to `Input`. `Pump` empties the queue and sends each event
 * to the handler for its kind. Mouse and touch meet in `Report`, which gives each contact an id on
 * its way down and keeps its last report in `down_` until it is lifted. That map decides which
 * moves and releases count, which ids are free, and which fingers to cancel when the window loses
 * the focus.
 */
#include "engine/platform/device_events.h"

#include <algorithm>
#include <map>

#include <SDL.h>

#include "engine/base/engine.h"
#include "engine/base/profile.h"
#include "engine/platform/application.h"

namespace vantro {
namespace {

using Action = TouchReport::Action;

// SDL reserves this device number for the mouse, so the pair cannot clash with a finger on a touch
// screen.
constexpr std::pair<int64_t, int64_t> mouseContact{SDL_MOUSE_TOUCHID, 0};

// From fractions of the window, counted from its top left.
Vector2 ScreenPoint(Vector2 fraction) {
    const Screen& screen = Service<Screen>();
    // Fractions count y downwards and the engine upwards: (0.25, 0.1) on a screen of 900 by 1600
    // is (225, 1440).
    return Vector2(fraction.x, 1 - fraction.y) * Vector2(screen.width, screen.height);
}

// It stays open until the library ends.
void OpenAccelerometer() {
    // A failure here is no error: without a sensor no `SDL_SENSORUPDATE` arrives.
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        // Opening is what makes SDL send updates, so the handle is not kept. The first
        // accelerometer that opens is enough.
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL && SDL_SensorOpen(i)) return;
    }
}

}  // namespace

// The window is held by reference and must outlive this object.
DeviceEvents::DeviceEvents(SDL_Window& window) : window_(window), input_(Service<Input>()) {
    OpenAccelerometer();
}

void DeviceEvents::Pump() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_MOUSEMOTION:
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                HandleMouse(event);
                break;
            case SDL_MOUSEWHEEL:
                input_.ReportWheel({event.wheel.preciseX, event.wheel.preciseY});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                HandleTouch(event);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                HandleKey(event);
                break;
            case SDL_TEXTINPUT:
                input_.ReportText(event.text.text);
                break;
            case SDL_SENSORUPDATE:
                // The sensor feels the hand that holds the device up; the engine's reading points down.
                input_.ReportAcceleration(Vector3(event.sensor.data[0], event.sensor.data[1], event.sensor.data[2]) /
                                          -SDL_STANDARD_GRAVITY);
                break;
            case SDL_WINDOWEVENT:
                HandleWindow(event);
                break;
            case SDL_QUIT:
                // This only leaves a mark; the events still in the queue are handled as usual.
                Service<Application>().Quit();
                break;
        }
    }
}

void DeviceEvents::HandleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        const Vector2 point = MousePoint(event.motion.x, event.motion.y);
        input_.ReportMouse(point);
        // Sent for every motion: `Report` drops it unless the left button is down, so hovering
        // moves only the mouse.
        Report(mouseContact, {.action = Action::Move, .position = point});
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        const Action action = event.type == SDL_MOUSEBUTTONDOWN ? Action::Down : Action::Up;
        Report(mouseContact, {.action = action, .position = MousePoint(event.button.x, event.button.y)});
    }
}

// SDL numbers touch pads above `SDL_TOUCH_DEVICE_DIRECT` and an unknown device below it, so an
// unknown one counts as a touch screen.
void DeviceEvents::HandleTouch(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // A touch pad's fingers are not on the picture; it moves the mouse.
    if (SDL_GetTouchDeviceType(touch.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
    const Action action = event.type == SDL_FINGERDOWN ? Action::Down
                          : event.type == SDL_FINGERUP ? Action::Up
                                                       : Action::Move;
    Report({touch.touchId, touch.fingerId},
           {.action = action, .position = ScreenPoint({touch.x, touch.y}), .pressure = touch.pressure});
}

void DeviceEvents::HandleKey(const SDL_Event& event) {
    const bool down = event.type == SDL_KEYDOWN;
    const SDL_Keycode key = event.key.keysym.sym;
    // These keys are held, so press and release both count. The system's repeats arrive as further
    // reports of `down`.
    if (key == SDLK_LSHIFT) input_.ReportKey(Key::LeftShift, down);
    if (key == SDLK_LCTRL) input_.ReportKey(Key::LeftControl, down);
    if (key == SDLK_ESCAPE) input_.ReportKey(Key::Escape, down);
    if (!down) return;
    // A key held down comes again, as the system repeats it.
    static const std::map<SDL_Keycode, EditKey> editKeys{
        {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete},   {SDLK_LEFT, EditKey::Left},
        {SDLK_RIGHT, EditKey::Right},         {SDLK_HOME, EditKey::Home},       {SDLK_END, EditKey::End},
        {SDLK_RETURN, EditKey::Return},       {SDLK_KP_ENTER, EditKey::Return},
    };
    if (const auto found = editKeys.find(key); found != editKeys.end()) {
        // Either shift key counts here, unlike `Key::LeftShift` above.
        input_.ReportEditKey(found->second, (event.key.keysym.mod & KMOD_SHIFT) != 0);
    }
}

void DeviceEvents::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            input_.ReportFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Once the focus is gone the releases may never arrive, and the fingers would stay
            // down. They end before `Input` hears of the loss.
            CancelFingers();
            input_.ReportFocus(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            input_.ReportPause(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        // A minimized window may come back maximized, so either event ends the pause.
        case SDL_WINDOWEVENT_MAXIMIZED:
            input_.ReportPause(false);
            break;
        case SDL_WINDOWEVENT_LEAVE:
            input_.ReportMouse(std::nullopt);
            break;
    }
}

void DeviceEvents::Report(const Contact& contact, TouchReport report) {
    const auto known = down_.find(contact);
    // A contact can only begin with `Down`. This drops the hovering mouse, and whatever still
    // comes from fingers that `CancelFingers` has ended.
    if (known == down_.end() && report.action != Action::Down) return;
    // A contact keeps its id from `Down` to `Up`, even if a second `Down` arrives in between.
    report.id = known == down_.end() ? FreeId() : known->second.id;
    input_.ReportTouch(report);
    if (report.action == Action::Up) {
        down_.erase(contact);
    } else {
        // Moves are stored too, so that a cancelled finger ends where it was last seen.
        down_[contact] = report;
    }
}

int DeviceEvents::FreeId() const {
    // With ids 0 and 2 down the next finger gets 1; with none down it gets 0.
    int id = 0;
    while (std::ranges::any_of(down_, [&](const auto& entry) { return entry.second.id == id; })) ++id;
    return id;
}

void DeviceEvents::CancelFingers() {
    // The map is emptied before the first report goes out, so the same fingers count again only
    // after a new `Down`.
    for (const auto& [contact, last] : std::exchange(down_, {}))
        input_.ReportTouch({last.id, Action::Cancel, last.position});
}

// The middle of the pixel.
Vector2 DeviceEvents::MousePoint(int x, int y) const {
    glm::ivec2 size;
    // Mouse events count in the window's units, which need not be the pixels of `Screen`, so the
    // position goes by way of a fraction. In a window 100 wide x = 0 is 0.005, which on a screen
    // 200 wide is 1.
    SDL_GetWindowSize(&window_, &size.x, &size.y);
    return ScreenPoint((Vector2(x, y) + 0.5f) / Vector2(size));
}

}  // namespace vantro
