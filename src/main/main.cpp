// The toy in a window.
#include "app/app.h"
#include "app/options.h"
#include "engine/base/error.h"
#include "engine/platform/window.h"

namespace vantro {
namespace {

Window& OpenWindow(const Options& options) {
    try {
        return Window::Open("Slime", options.sizeGiven ? Window::Size::OfScreen : Window::Size::FitDisplay);
    } catch (const NoDisplay& error) {
        throw Error("{}, or use {}, which needs none", error.what(), ProgramBeside("slime-drive"));
    }
}

void Play(const Options& options) {
    App app(options);
    Window& window = OpenWindow(options);
    app.OpenFirstScene();
    while (window.RunFrame()) {
    }
}

}  // namespace
}  // namespace vantro

int main(int argc, char** argv) {
    return vantro::RunProgram({"slime", "A slime to squeeze, stretch and shake.", vantro::Play}, argc, argv);
}
