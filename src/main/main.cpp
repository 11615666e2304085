// The toy in a window.
#include "app/app.h"
#include "engine/platform/window.h"

namespace vantro {
namespace {

void Play(const Options& options) {
    App app(options);
    Window& window = Window::Open("Slime");
    app.OpenFirstScene();
    while (window.RunFrame()) {
    }
}

}  // namespace
}  // namespace vantro

int main(int argc, char** argv) {
    return vantro::RunProgram({"slime", "A slime to squeeze, stretch and shake.", vantro::Play}, argc, argv);
}
