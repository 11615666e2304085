/*
 * Gives scripts one shared message bus through static methods, and can clear it of all names but
 * the permanent ones. Each static method reaches the single service instance through Bus() unless
 * it needs no state. Creating the bus also creates a helper object that is kept across scenes, and
 * the bus is cleaned up when that helper is disabled.
 */
#include "core/services/messenger.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/game_object.h"

namespace vantro {
namespace {

Messenger& Bus() {
    return Service<Messenger>();
}

// Scripts see the bus's methods as static ones.
template <auto method, class... Rest>
auto OnBus(const std::string& eventType, const Rest&... rest) {
    // The method is a template argument, so each instance is a plain function with the bus filled
    // in: OnBus<&Messenger::AddListener, Function> takes an event name and a function.
    return std::invoke(method, Bus(), eventType, rest...);
}

}  // namespace

void BroadcastException::Describe(Description<BroadcastException>& type) {
    type.Name("Messenger.BroadcastException");
    type.Property("Message", [](const BroadcastException& self) { return self.what(); });
}

Messenger::Messenger() {
    GameObject::New("MessengerHelper").AddComponent<MessengerHelper>();
}

void Messenger::Describe(Description<Messenger>& type) {
    type.Name("Messenger");
    // The getter returns a copy, as its deduced type has no reference. Assigning goes through
    // SetEventTable, which drops null handlers.
    type.StaticProperty(
        "eventTable", [] { return Bus().EventTable(); },
        [](Entries entries) { Bus().SetEventTable(std::move(entries)); });
    // Here `auto&` gives access to the bus's own list, not a copy.
    type.StaticField(
        "permanentMessages", []() -> auto& { return Bus().permanentMessages; });
    type.StaticMethod("AddListener", &OnBus<&Messenger::AddListener, Function>);
    type.StaticMethod("RemoveListener", &OnBus<&Messenger::RemoveListener, Function>);
    // Takes only the name, so a script cannot send arguments with an event.
    type.StaticMethod("DispatchEvent", [](const std::string& eventType) { Bus().DispatchEvent(eventType); });
    type.StaticMethod("HasEventListener", &OnBus<&Messenger::HasEventListener>);
    type.StaticMethod("MarkAsPermanent", &OnBus<&Messenger::MarkAsPermanent>);
    type.StaticMethod("Cleanup", [] { Bus().Cleanup(); });
    type.StaticMethod("PrintEventTable", [] { Bus().PrintEventTable(); });
    type.StaticMethod("OnListenerAdding", &OnBus<&Messenger::OnListenerAdding, Function>);
    type.StaticMethod("OnListenerRemoving", &OnBus<&Messenger::OnListenerRemoving, Function>);
    type.StaticMethod("OnListenerRemoved", &OnBus<&Messenger::OnListenerRemoved>);
    // Accepts the call and does nothing.
    type.StaticMethod("OnBroadcasting", [](const std::string&) {});
    type.StaticMethod("CreateBroadcastSignatureException", &CreateBroadcastSignatureException);
}

BroadcastException Messenger::CreateBroadcastSignatureException(const std::string& eventType) {
    return {"Broadcasting message \"{}\" but listeners have a different signature than the broadcaster.", eventType};
}

// Erases each name that is not in permanentMessages, together with its handlers. With "A" and "B"
// in the table and only "A" permanent, "B" goes.
void Messenger::Cleanup() {
    std::erase_if(eventTable_,
                  [&](const auto& entry) { return std::ranges::count(permanentMessages, entry.first) == 0; });
}

void Messenger::PrintEventTable() const {
    LogInfo("\t\t\t=== MESSENGER PrintEventTable ===");
    for (const auto& [name, handlers] : eventTable_) {
        // An entry can have an empty list, where front() would be invalid, so its signature is
        // printed as empty.
        LogInfo("\t\t\t{}\t\t{}", name, handlers.empty() ? "" : SignatureOf(handlers.front()));
    }
    LogInfo("\n");
}

void MessengerHelper::Describe(Description<MessengerHelper>& type) {
    type.Name("MessengerHelper").Base<Component>().Native();
}

void MessengerHelper::Awake() {
    // The helper must outlast a scene change, because its OnDisable clears the bus.
    GetGameObject().KeepAcrossScenes();
}

void MessengerHelper::OnDisable() {
    // When no bus is found, there is nothing to clean up.
    if (auto* bus = FindService<Messenger>()) bus->Cleanup();
}

}  // namespace vantro
