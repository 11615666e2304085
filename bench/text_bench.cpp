#include "app/registration.h"
#include "comparison.h"
#include "engine/io/folders.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/fit_on_one_line.h"
#include "engine/ui/text/text.h"
#include "support/paths.h"

namespace vantro {
namespace {

// A shelf's names, as players and their friends write them.
const std::vector<std::string> worldNames = {
    "سلايم", "סליים",     "สไลม์",  "स्लाइम",         "슬라임", "\u1109\u1173\u11AF\u1105\u1161\u110B\u1175\u11B7",
    "Слайм", "Chất nhờn", "z̷a̵l̶g̷o", "Slime سلايم 2",
};
// As many in the rounded Latin font alone.
const std::vector<std::string> latinNames = {
    "Minty", "Gooey", "Sunny", "Bubbles", "Squish", "Pearl swirl", "Slime", "Peach fizz", "Zalgo", "Slime slime 2",
};

// What a shelf does for its cells' labels: each is fitted on one line, smaller, and then cut short.
void FitShelfLabels(benchmark::State& state, const std::vector<std::string>& names) {
    const TemporaryFolder data;
    Engine engine;
    engine.Provide<Folders>(BuildPath("package"), data.Path());
    RegisterEverything();
    GameObject& root = GameObject::New("Canvas");
    root.AddComponent<Canvas>();
    std::vector<Text*> labels;
    for (size_t i = 0; i < names.size(); ++i) {
        auto& label = GameObject::New("Label", &root.GetTransform()).AddComponent<Text>();
        label.GetRectTransform().SetSizeDelta({164, 50});
        labels.push_back(&label);
    }
    for (auto _ : state) {
        for (size_t i = 0; i < names.size(); ++i) FitOnOneLine(*labels[i], names[i], 30, 24);
    }
}

BENCHMARK_CAPTURE(FitShelfLabels, World, worldNames);
BENCHMARK_CAPTURE(FitShelfLabels, Latin, latinNames);
const Comparison shelfLabels("FitShelfLabels/World", "FitShelfLabels/Latin");

}  // namespace
}  // namespace vantro
