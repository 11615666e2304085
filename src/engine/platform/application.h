// The run as a process: what its surroundings say, and its wish to end.
#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/object.h"

namespace vantro {

class Application {
public:
    static void Describe(Description<Application>& type);

    // A window closes after this frame. A headless run goes on for as long as it is stepped.
    void Quit() { quitting_ = true; }
    bool IsQuitting() const { return quitting_; }

private:
    bool quitting_ = false;
};

// Empty when the variable is not set.
std::string_view EnvironmentValue(const char* name);

// From the user's locale, for `Profile::language`.
std::string SystemLanguage();

}  // namespace vantro
