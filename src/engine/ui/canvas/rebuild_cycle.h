// Brings the UI up to date once a frame, between the late updates and drawing. Only what has been queued is rebuilt:
// first the layout stages, parents before children, then the stages that make meshes.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace vantro {

class Canvas;

enum class CanvasUpdate { Prelayout, Layout, PostLayout, PreRender, LatePreRender };
void Describe(Description<CanvasUpdate>& type);

// A component that can be queued for a rebuild.
class CanvasElement {
public:
    virtual void Rebuild(CanvasUpdate stage) = 0;

protected:
    ~CanvasElement() = default;
};

class RebuildCycle {
public:
    RebuildCycle();

    // `element` is a `CanvasElement`; if it is no longer enabled when its turn comes, it is left out. The first is
    // for the three layout stages, the second for the two after them. What an element queues for itself while it is
    // being rebuilt is dropped, so that a rebuild may resize its own rectangle without running for ever.
    void QueueLayout(Component& element);
    void QueueGraphic(Component& element);

    // The whole cycle inside the call, for code that must measure what it has just made. Nothing from inside a rebuild.
    void Run();

    // The enabled canvases, in the order enabled.
    const std::vector<Canvas*>& Canvases() const { return canvases_; }

private:
    friend class Canvas;

    class Queue {
    public:
        void Add(Component& element);
        // Runs `stages` until they queue nothing more, and then `closingStage` for all that took part.
        void Run(std::initializer_list<CanvasUpdate> stages, CanvasUpdate closingStage);

    private:
        void RunStage(const std::vector<Ref<Component>>& elements, CanvasUpdate stage);

        std::vector<Ref<Component>> waiting_;
        const Component* rebuilding_ = nullptr;
    };

    std::vector<Canvas*> canvases_;
    Queue layouts_;
    Queue graphics_;
    bool running_ = false;
};

}  // namespace vantro
