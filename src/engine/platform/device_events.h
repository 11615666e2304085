// Hands a window's events to `Input`. The mouse with its left button held and every finger of every touch screen each
// become a finger, under the lowest id that is free.
#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "engine/input/input.h"

struct SDL_Window;
union SDL_Event;

namespace vantro {

class DeviceEvents {
public:
    explicit DeviceEvents(SDL_Window& window);

    // Reports all that has arrived since the last call.
    void Pump();

private:
    using Contact = std::pair<int64_t, int64_t>;  // A device, and its own number for the finger.

    void HandleMouse(const SDL_Event& event);
    void HandleTouch(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);

    void Report(const Contact& contact, TouchReport report);
    int FreeId() const;
    void CancelFingers();
    Vector2 MousePoint(int x, int y) const;

    SDL_Window& window_;
    Input& input_;
    std::map<Contact, TouchReport> down_;  // With the last report of each.
};

}  // namespace vantro
