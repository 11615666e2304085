// The fixture of end-to-end tests of the home scene.
#pragma once

#include <string>
#include <string_view>

#include "slime/hosts/slimer.h"
#include "support/app_test.h"

namespace vantro {

class HomeTest : public AppTest {
protected:
    static Slimer& Slime() { return *Slimer::Instance(); }

    // Until no slime change is running and the screens have followed.
    void Settle();
    // Taps, and lets what that started settle.
    void Press(std::string_view object);
    // Circles with a finger until the object is shown, or for that many frames.
    void StirUntil(std::string_view object);
    void Stir(int frames);

    // The whole flow, with "None" for a step to leave out. Returns the new slime's name.
    std::string Make(std::string_view base, std::string_view color, std::string_view decorations,
                     std::string_view label);

    // What the `Text` at this name or path says.
    static std::string TextOf(std::string_view object);

private:
    void Circle(const std::function<bool(int frame)>& isDone);
};

}  // namespace vantro
