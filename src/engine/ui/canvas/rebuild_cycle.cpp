/*
 * Gathers the elements that ask for a rebuild and works them off in the layout phase of the frame.
 * The canvases are fitted to the screen first, then the layout queue is run, and the graphics
 * queue last, so that meshes are made for rectangles that have settled. Each queue goes in rounds,
 * because a rebuild may queue further elements.
 */
#include "engine/ui/canvas/rebuild_cycle.h"

#include <unordered_set>

#include "engine/scene/frame.h"
#include "engine/ui/canvas/canvas.h"

namespace vantro {
namespace {

// Elements that keep queueing each other go on in the next frame.
constexpr int mostRounds = 8;

int Depth(const Component& element) {
    int depth = 0;
    for (const Transform* above = element.GetTransform().Parent(); above; above = above->Parent()) ++depth;
    return depth;
}

// Each living element once, parents first.
std::vector<Ref<Component>> InRebuildOrder(std::vector<Ref<Component>> elements) {
    std::unordered_set<const Component*> seen;
    std::erase_if(elements, [&](const Component* element) { return !element || !seen.insert(element).second; });
    // The sort is stable, so elements of equal depth keep the order in which they were queued.
    std::ranges::stable_sort(elements, {}, [](const Component* element) { return Depth(*element); });
    return elements;
}

}  // namespace

void Describe(Description<CanvasUpdate>& type) {
    using enum CanvasUpdate;
    type.Name("VantroEngine.CanvasUpdate");
    type.Enumerators({{"Prelayout", Prelayout}, {"Layout", Layout}, {"PostLayout", PostLayout}});
    type.Enumerators({{"PreRender", PreRender}, {"LatePreRender", LatePreRender}});
}

RebuildCycle::RebuildCycle() {
    Service<Frame>().On(Phase::Layout, [this] { Run(); });
}

void RebuildCycle::QueueLayout(Component& element) {
    layouts_.Add(element);
}

void RebuildCycle::QueueGraphic(Component& element) {
    graphics_.Add(element);
}

void RebuildCycle::Run() {
    if (std::exchange(running_, true)) return;
    ScopeGuard finish([this] { running_ = false; });
    // Walks a copy, so that a change to the list while a canvas is fitted does not upset the loop.
    for (Canvas* canvas : std::vector(canvases_)) canvas->FitToScreen();
    layouts_.Run({CanvasUpdate::Prelayout, CanvasUpdate::Layout}, CanvasUpdate::PostLayout);
    graphics_.Run({CanvasUpdate::PreRender}, CanvasUpdate::LatePreRender);
}

void RebuildCycle::Queue::Add(Component& element) {
    // Looks only at the last entry, which is cheap; other repeats are dropped when the round is
    // put in order.
    const bool justAdded = !waiting_.empty() && waiting_.back() == &element;
    if (&element != rebuilding_ && !justAdded) waiting_.emplace_back(&element);
}

void RebuildCycle::Queue::Run(std::initializer_list<CanvasUpdate> stages, CanvasUpdate closingStage) {
    std::vector<Ref<Component>> unclosed;
    for (int round = 1; round <= mostRounds && !waiting_.empty(); ++round) {
        // The queue is emptied before the stages run, so what they queue falls to the next round.
        const std::vector<Ref<Component>> elements = InRebuildOrder(std::exchange(waiting_, {}));
        for (CanvasUpdate stage : stages) RunStage(elements, stage);
        unclosed.insert(unclosed.end(), elements.begin(), elements.end());
        // If A queues B in round 1, the closing stage waits, and after round 2 it runs for both.
        // After the last round it runs in any case, and what is still waiting stays queued for the
        // next run.
        if (waiting_.empty() || round == mostRounds)
            RunStage(InRebuildOrder(std::exchange(unclosed, {})), closingStage);
    }
}

void RebuildCycle::Queue::RunStage(const std::vector<Ref<Component>>& elements, CanvasUpdate stage) {
    for (Component* element : elements) {
        // Tested just before each call, because a rebuild earlier in the list may have destroyed
        // or disabled this element.
        if (!element || !element->IsActiveAndEnabled()) continue;
        rebuilding_ = element;
        Guarded([&] { dynamic_cast<CanvasElement&>(*element).Rebuild(stage); });
    }
    rebuilding_ = nullptr;
}

}  // namespace vantro
