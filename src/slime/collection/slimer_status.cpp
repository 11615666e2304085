/*
 * Gives scripts properties and events that are all taken from the Slimer on the same object. The
 * component holds no state of its own: each accessor looks the Slimer up again, so a read gives
 * its present value.
 */
#include "slime/collection/slimer_status.h"

#include "slime/hosts/slimer.h"

namespace vantro {
namespace {

Slimer& HostOf(SlimerStatus& status) {
    return status.GetGameObject().RequireComponent<Slimer>();
}

}  // namespace

void SlimerStatus::Describe(Description<SlimerStatus>& type) {
    type.Name("SlimerStatus").Base<Component>();
    type.Property("createElement", [](SlimerStatus& self) { return HostOf(self).createElement; });
    type.Property("isChangeInProgress", [](SlimerStatus& self) { return HostOf(self).IsChangeInProgress(); });
    type.Property("isFingerActive", [](SlimerStatus& self) { return HostOf(self).IsFingerActive(); });
    type.Property("createState", [](SlimerStatus& self) { return HostOf(self).creation.createState; });
    // Returned by reference, so that listeners join the Slimer's own event and not a copy.
    type.Event(
        "OnStirProgress", [](SlimerStatus & self) -> auto& { return HostOf(self).OnStirProgress; });
    type.Event(
        "OnChangeSlimeOver", [](SlimerStatus & self) -> auto& { return HostOf(self).OnChangeSlimeOver; });
}

}  // namespace vantro
