// A frame of a scrolling list must not cost more for having more items.
#include "app/registration.h"
#include "comparison.h"
#include "engine/io/folders.h"
#include "engine/scene/frame.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphic/image.h"
#include "engine/ui/scroll/recycling_list.h"
#include "support/paths.h"

namespace vantro {
namespace {

// Colours a cell by its item's index. The cast comes before the division, as whole numbers would
// give 50 neighbours in a row the same hue.
struct Shades : ListDataSource {
    void ProvideData(Transform& cell, int index) override {
        cell.GetGameObject().RequireComponent<Image>().SetColor(FromHsv({static_cast<float>(index) / 50, 1, 1}));
    }
};

RecyclingList& MakeList(int items) {
    GameObject& object = GameObject::New("List", &GameObject::New("Canvas").AddComponent<Canvas>().GetTransform());
    object.AddComponent<Shades>();
    auto& list = object.AddComponent<RecyclingList>();
    list.GetRectTransform().SetSizeDelta({500, 900});
    list.content = &GameObject::New("Content", &list.GetTransform()).AddComponent<RectTransform>();
    // The template carries the `Image` that `ProvideData` requires of every cell.
    list.cellTemplate = &GameObject::New("Cell").AddComponent<Image>().GetGameObject();
    list.cellTemplate->SetActive(false);
    list.SetTotalCount(items);
    // Starts in the middle, with 50 items to either side in the short list. At a new cell every
    // other frame, 60 frames one way pass about 30, so neither list should reach its end.
    list.RefillCells(items / 2);
    return list;
}

// Up and down about the middle, a new cell every other frame. Drawing, the same for both, is left out.
void ScrollList(benchmark::State& state, int items) {
    constexpr int framesEachWay = 60;
    constexpr float speed = 3000;
    const TemporaryFolder data;
    Engine engine;
    engine.Provide<Folders>(BuildPath("package"), data.Path());
    RegisterEverything();
    RecyclingList& list = MakeList(items);
    int frame = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        // Frames 0 to 59 go one way at 3000 / 60 = 50 units a frame, frames 60 to 119 go back.
        // Setting the velocity anew each frame keeps the pace from depending on what the list did
        // to it.
        list.velocity.y = (frame++ / framesEachWay) % 2 == 0 ? speed : -speed;
        Service<Frame>().Run(1.0 / 60, false);
    }
}

void ListOf100(benchmark::State& state) {
    ScrollList(state, 100);
}

void ListOf10000(benchmark::State& state) {
    ScrollList(state, 10'000);
}

BENCHMARK(ListOf100);
BENCHMARK(ListOf10000);
// A hundred times the items may cost at most a fifth more.
const Comparison lists("ListOf10000", "ListOf100", 1.2);

}  // namespace
}  // namespace vantro
