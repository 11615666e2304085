/*
 * Finds scene objects by name, and clears their children or event handlers. A peer is looked up as
 * a child of the parent. The calls that clear events share one lookup, which gives null when there
 * is nothing to clear, so they then do nothing.
 */
#include "core/util/util_objects.h"

#include <ranges>

namespace vantro {

GameObject* Child(Transform& go, std::string_view subnode) {
    const Transform* child = go.Find(subnode);
    return child ? &child->GetGameObject() : nullptr;
}

GameObject* Peer(Transform& go, std::string_view subnode) {
    if (!go.Parent()) throw Error("\"{}\" has no parent", go.Name());
    return Child(*go.Parent(), subnode);
}

void ClearChild(const Transform* go) {
    if (!go) return;
    // `Destroy` waits for the end of the frame, so the list does not change while it is walked.
    for (Transform* child : go->Children() | std::views::reverse) Destroy(&child->GetGameObject());
}

EventBase* GetObjectEventList(const Value& object, std::string_view eventName) {
    const Type* type = object.InstanceType();
    const Member* member = type ? type->Find(eventName) : nullptr;
    if (!member || member->kind != MemberKind::Event) return nullptr;
    EventBase& event = member->EventOf(object);
    return event.Count() > 0 ? &event : nullptr;
}

void ClearEvents(const Value& objectHasEvents, std::string_view eventName) {
    if (EventBase* event = GetObjectEventList(objectHasEvents, eventName)) event->Clear();
}

void ClearAllEvents(const Value& objectHasEvents) {
    for (const Type* type = objectHasEvents.InstanceType(); type; type = type->base) {
        for (const Member& member : type->members) {
            // Scripted members that are no events may be passed too, since the lookup turns them
            // away by their kind.
            if (member.scripted) ClearEvents(objectHasEvents, member.name);
        }
    }
}

}  // namespace vantro
