#include "engine/platform/window.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include "engine/audio/audio_listener.h"
#include "engine/base/clock.h"
#include "engine/base/engine.h"
#include "engine/base/error.h"
#include "engine/base/profile.h"
#include "engine/graphics/screen_target.h"
#include "engine/platform/application.h"
#include "engine/scene/frame.h"

namespace vantro {
namespace {

constexpr int usualRefreshRate = 60;
constexpr int largestScreenSide = 4096;  // A larger window shows a stretched picture.

// Only those whose display is named. Left to itself the library falls back on a driver that shows nothing.
std::string VideoDrivers() {
    if (const std::string_view chosen = EnvironmentValue("SDL_VIDEODRIVER"); !chosen.empty())
        return std::string(chosen);
    std::vector<const char*> drivers;
    if (!EnvironmentValue("DISPLAY").empty()) drivers.push_back("x11");
    if (!EnvironmentValue("WAYLAND_DISPLAY").empty()) drivers.push_back("wayland");
    return fmt::to_string(fmt::join(drivers, ","));
}

// "DISPLAY=:1", or the like for each display that the environment names.
std::vector<std::string> NamedDisplays() {
    std::vector<std::string> named;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const std::string_view display = EnvironmentValue(variable);
        if (!display.empty()) named.push_back(fmt::format("{}={}", variable, display));
    }
    return named;
}

NoDisplay NoDisplayError() {
    const std::vector<std::string> named = NamedDisplays();
    if (named.empty()) {
        return NoDisplay(
            "There is no display to open a window on, as DISPLAY is not set: start the toy from a desktop or set "
            "DISPLAY");
    }
    return NoDisplay("Cannot reach the display {} ({}): start the toy from a desktop or set DISPLAY to one that runs",
                     fmt::join(named, " or "), SDL_GetError());
}

// The phone's shape, which every screen is laid out for.
constexpr int shapeWidth = 9, shapeHeight = 16;

// The largest of the phone's shape inside the room, and no larger than the screen is, in whole steps of the shape so
// that it is exact.
void FitShape(Screen& screen, int roomWidth, int roomHeight) {
    const int steps = std::max(1, std::min({roomWidth / shapeWidth, roomHeight / shapeHeight, screen.width / shapeWidth,
                                            screen.height / shapeHeight}));
    screen.width = steps * shapeWidth;
    screen.height = steps * shapeHeight;
}

// A window manager frames the window only once it is made: then it is made smaller if its frame does not fit.
void FitInsideFrame(SDL_Window* window, const SDL_Rect& usable) {
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) return;
    Screen& screen = Service<Screen>();
    const Screen before = screen;
    FitShape(screen, usable.w - left - right, usable.h - top - bottom);
    if (screen.width != before.width) SDL_SetWindowSize(window, screen.width, screen.height);
}

SDL_Window* MakeWindow(const std::string& title, Window::Size size) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    Screen& screen = Service<Screen>();
    SDL_Rect usable{};
    const bool fit = size == Window::Size::FitDisplay && SDL_GetDisplayUsableBounds(0, &usable) == 0;
    if (fit) FitShape(screen, usable.w, usable.h);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, screen.width,
                                          screen.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!window) throw Error("Cannot open a window: {}", SDL_GetError());
    if (fit) FitInsideFrame(window, usable);
    return window;
}

// Closing the display would unload the graphics driver, which leaks when it goes.
void KeepDriverLoaded() {
    std::vector<std::string> libraries;
    const auto list = [](dl_phdr_info* library, size_t, void* names) {
        static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(list, &libraries);
    for (const std::string& path : libraries) {
        if (path.ends_with("_dri.so")) dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

}  // namespace

Window::Library::Library() {
    const std::string drivers = VideoDrivers();
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    // The mouse becomes a finger in `DeviceEvents`; neither is to be reported as the other too.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // A toy in a window has no business with the rest of the desktop.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (drivers.empty() || SDL_Init(SDL_INIT_VIDEO) != 0) {
        NoDisplay error = NoDisplayError();
        SDL_Quit();
        throw error;
    }
}

Window::Library::~Library() {
    SDL_Quit();
}

Window& Window::Open(const std::string& title, Size size) {
    Service<AudioListener>().useSoundCard = true;
    return Engine::Current().Provide<GlContext, Window>(title, size);
}

Window::Window(const std::string& title, Size size)
    : window_(MakeWindow(title, size), SDL_DestroyWindow),
      context_(SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext),
      events_(*window_) {
    if (!context_) throw Error("The graphics driver does not offer OpenGL ES 3.0: {}", SDL_GetError());
    KeepDriverLoaded();
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_.get()), &Service<Screen>().dpi, nullptr, nullptr);
    MeasureScreen();
}

bool Window::RunFrame() {
    using WallClock = std::chrono::steady_clock;

    std::this_thread::sleep_until(pacer_.NextFrame(WallClock::now(), FrameRate()));
    events_.Pump();
    MeasureScreen();

    const FramePacer::Time now = WallClock::now();
    const std::chrono::duration<double> interval = now - std::exchange(lastFrame_, now).value_or(now);
    const bool visible = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) == 0;
    Service<Frame>().Run(interval.count(), visible);
    if (visible) Present();
    return !Service<Application>().IsQuitting();
}

void Window::MeasureScreen() {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    const int shrink = 1 + (std::max(size.x, size.y) - 1) / largestScreenSide;
    Service<Screen>().width = std::max(size.x / shrink, 1);
    Service<Screen>().height = std::max(size.y / shrink, 1);
}

void Window::Present() {
    const int swapInterval = Service<Clock>().vSyncCount > 0 ? 1 : 0;
    if (SDL_GL_GetSwapInterval() != swapInterval) SDL_GL_SetSwapInterval(swapInterval);

    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    PresentScreen(size.x, size.y);
    SDL_GL_SwapWindow(window_.get());
}

int Window::FrameRate() const {
    if (const int target = Service<Clock>().targetFrameRate; target > 0) return target;
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : usualRefreshRate;
}

}  // namespace vantro
