// Prints the script API as Markdown; with --check FILE, says what the reference in FILE leaves out.
#include <string_view>

#include "app/registration.h"
#include "engine/base/engine.h"
#include "engine/io/files.h"
#include "surface.h"

namespace vantro {
namespace {

// Returns 0 when the reference was printed or leaves nothing out, 1 when something is missing, and
// 2 for wrong arguments.
int Run(int argc, char** argv) {
    const Engine engine;
    // Must come before the surface is made, as its constructor collects the registered types just
    // once.
    RegisterEverything();
    const ScriptSurface surface(Service<Registry>());
    if (argc == 1) {
        fmt::print("{}", WriteReference(surface));
        return 0;
    }
    if (argc != 3 || argv[1] != std::string_view("--check")) {
        fmt::print(stderr, "slime-reference: expected nothing, or --check FILE\n");
        return 2;
    }
    const std::vector<std::string> omissions = FindOmissions(surface, ReadTextFile(argv[2]));
    for (const std::string& omission : omissions) fmt::print(stderr, "{}: {}\n", argv[2], omission);
    return omissions.empty() ? 0 : 1;
}

}  // namespace
}  // namespace vantro

// An exception also ends in status 1, so only the message on stderr tells it from a reference with
// omissions.
int main(int argc, char** argv) try { return vantro::Run(argc, argv); } catch (const std::exception& error) {
    fmt::print(stderr, "slime-reference: {}\n", error.what());
    return 1;
}
