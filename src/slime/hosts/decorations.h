// The beads, sprinkles or glitter in a slime: what they are to be, the live ones, and the task that makes them.
#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/scene/task.h"
#include "slime/hosts/slime_child.h"

namespace vantro {

class SlimeHost;

struct DecorationSettings {
    Ref<GameObject> childObject;                // The template; without one there are no decorations.
    std::vector<Ref<Material>> childMaterials;  // Each decoration gets one of them.
    int childCount = 80;
    float childScale = 1;
    float childHeight = 0;  // Toward the viewer.
    bool allowChild3dRotation = false;
    bool allowChildStretch = false;
};

class Decorations : public DecorationSettings {
public:
    // More than anyone could tell apart. Counts come from files and scripts.
    static constexpr int mostDecorations = 4096;

    std::vector<SlimeChild> children;
    bool isCreateActive = false;  // The player is making a slime, which has fewer decorations until it is done.

    int ChildObjectCount() const;
    // From a creation's first advance until it ends, is stopped, or is cancelled by a rebuild.
    bool IsChildCreationRunning() const { return !creation_.expired(); }
    // Also gives back the queues that their creation lowered.
    void DestroyChildren();

protected:
    // Replaces the host's decorations, over about `frameCount` frames.
    static Task CreateChildren(Ref<SlimeHost> host, int frameCount);
    // The running creation ends when it is next advanced, and another may begin at once.
    void CancelChildCreation() { creation_.reset(); }
    // Gives back the queues that the last creation lowered.
    void ReleaseMaterials();

private:
    // Only the running task holds it, so the flag goes with the task however that ends.
    struct Claim {};

    // Names and lowers the materials, after copying them if `copies`. False if there are none to use.
    bool PrepareMaterials(bool copies);

    std::weak_ptr<Claim> creation_;
    std::vector<Ref<Material>> lowered_;  // By the last creation.
};

}  // namespace vantro
