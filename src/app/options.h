// What a run is started with, and the command line that `slime` and `slime-drive` share.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/profile.h"

namespace vantro {

struct Options {
    std::string packageFolder;
    std::string dataFolder;
    Profile profile;
    Screen screen;
    bool sizeGiven = false;  // Else a window fits the display.
    std::string scene;       // Empty for the launch scene.
    std::optional<uint32_t> seed;
    // The two built-in server entries, where they are not to come from the package's settings.
    std::optional<std::string> objectStore;
    std::optional<std::string> contentServer;
    std::string javaClasspath;
    bool verbose = false;
    std::string link;  // A gift link.
};

struct Executable {
    std::string name;
    std::string purpose;
    std::function<void(const Options&)> run;
    // Where the line goes that says a gift was handed to the run that has the folder.
    std::FILE* notices = stdout;
};

// Where the program of that name is, when it was built beside this one.
std::string ProgramBeside(const std::string& name);

// The whole of a `main`: answers --help, or runs the program with the options given. A bad option or an error that ends
// the run becomes one line on standard error. Returns the exit status.
int RunProgram(const Executable& program, int argc, const char* const* argv);

}  // namespace vantro
