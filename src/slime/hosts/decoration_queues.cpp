/*
 * Counts the users of each lowered material, so that several slimes can lower one shared material
 * without the offsets adding up.
 */
#include "slime/hosts/decoration_queues.h"

namespace vantro {

void DecorationQueues::Lower(Material& material, int by) {
    const Ref<Material> handle = &material;
    auto [entry, isNew] = lowered_.try_emplace(handle.Identity(), Lowered{.material = handle});
    Lowered& lowered = entry->second;
    // Queue 3000 lowered by 2 becomes 2998, which equals `set`, so a second user still counts down
    // from 3000.
    if (isNew || material.Queue() != lowered.set) lowered.own = material.Queue();
    ++lowered.users;
    lowered.set = lowered.own - by;
    material.SetQueue(lowered.set);
}

void DecorationQueues::Release(Material& material) {
    const auto entry = lowered_.find(Ref<Material>(&material).Identity());
    if (entry == lowered_.end() || --entry->second.users > 0) return;
    if (material.Queue() == entry->second.set) material.SetQueue(entry->second.own);
    lowered_.erase(entry);
}

}  // namespace vantro
