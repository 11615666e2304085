/*
 * Times the layout phase and the collection of overlay draws for a screen of 45 buttons, and draws
 * nothing. One loop is registered twice: in one case nothing changes between frames, in the other
 * every graphic is marked dirty first. Engine, folders, registrations and screen are set up in
 * that order before the loop, so they stay out of the time.
 */
#include "app/registration.h"
#include "comparison.h"
#include "engine/assets/resources.h"
#include "engine/graphics/sprite.h"
#include "engine/io/folders.h"
#include "engine/scene/frame.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_drawing.h"
#include "engine/ui/graphic/image.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/text/text.h"
#include "support/paths.h"

namespace vantro {
namespace {

// A screen of labelled buttons.
std::vector<Graphic*> BuildScreen() {
    constexpr int buttons = 45;
    GameObject& root = GameObject::New("Canvas");
    root.AddComponent<Canvas>();
    root.AddComponent<GridLayoutGroup>();
    for (int i = 0; i < buttons; ++i) {
        auto& panel = GameObject::New("Button", &root.GetTransform()).AddComponent<Image>();
        panel.SetSprite(RequireResource<Sprite>("UI/Panel"));
        panel.SetImageType(ImageType::Sliced);
        auto& label = GameObject::New("Label", &panel.GetTransform()).AddComponent<Text>();
        label.SetFontSize(20);
        label.SetText(fmt::format("Slime number {}", i));
    }
    return root.GetComponentsInChildren<Graphic>();
}

// The UI's own work in a frame, up to the list of draws.
void MeasureCanvas(benchmark::State& state, bool everythingChanges) {
    // Declared before the engine, so it is destroyed after it and the folder outlasts everything
    // that may use it.
    const TemporaryFolder data;
    Engine engine;
    engine.Provide<Folders>(BuildPath("package"), data.Path());
    RegisterEverything();
    const std::vector<Graphic*> graphics = BuildScreen();
    for (auto _ : state) {
        // Marking is inside the timed loop, so its own cost counts towards the rebuilt figure.
        if (everythingChanges) std::ranges::for_each(graphics, &Graphic::SetAllDirty);
        Service<Frame>().RunPhase(Phase::Layout);
        // A new list each time, so both cases also pay for growing it from empty.
        std::vector<DrawItem> items;
        Service<CanvasDrawing>().CollectOverlay(items);
    }
}

BENCHMARK_CAPTURE(MeasureCanvas, Still, false);
BENCHMARK_CAPTURE(MeasureCanvas, Rebuilt, true);
// The names must match the registered ones exactly, or the pair is left out of the printed ratios.
const Comparison still("MeasureCanvas/Still", "MeasureCanvas/Rebuilt", 0.2);

}  // namespace
}  // namespace vantro
