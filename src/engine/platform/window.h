// The window on the desktop, with the graphics context that draws into it.
#pragma once

#include <memory>
#include <string>

#include "engine/graphics/gl_context.h"

struct SDL_Window;

namespace vantro {

class Window : public GlContext {
public:
    // Opens the running engine's window at the size of its `Screen`, and sends its sound to the sound card. Call it
    // before anything is drawn or played. Where there is no display, the `Error` says what to do.
    static Window& Open(const std::string& title);

    explicit Window(const std::string& title);

    // Runs frames on the wall clock until the window is closed or the application quits.
    void Run();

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
};

}  // namespace vantro
