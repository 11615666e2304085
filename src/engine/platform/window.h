// The window on the desktop, with the graphics context that draws into it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/error.h"
#include "engine/graphics/gl_context.h"
#include "engine/platform/device_events.h"
#include "engine/platform/frame_pacer.h"

struct SDL_Window;

namespace vantro {

// There is no display to open a window on. It names the one that was tried, and says how to reach one.
class NoDisplay : public Error {
public:
    using Error::Error;
};

class Window : public GlContext {
public:
    enum class Size {
        OfScreen,  // The size of the engine's `Screen`, as the player chose it.
        // The largest of the phone's shape, 9 by 16, that the display's usable area holds, and no larger than the
        // engine's `Screen`, which then takes that size.
        FitDisplay,
    };

    // Opens the running engine's window, and sends its sound to the sound card. Call it before anything is drawn or
    // played. Raises `NoDisplay` where there is no display.
    static Window& Open(const std::string& title, Size size = Size::OfScreen);

    Window(const std::string& title, Size size);

    // Waits until a frame is due by the wall clock, takes the window's events, runs the frame and shows it. False once
    // the window has been closed or the application has quit.
    bool RunFrame();

private:
    struct Library {
        Library();
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
        ~Library();
    };

    void MeasureScreen();
    void Present();
    int FrameRate() const;

    Library library_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    DeviceEvents events_;
    FramePacer pacer_;
    std::optional<FramePacer::Time> lastFrame_;
};

}  // namespace vantro
